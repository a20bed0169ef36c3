#pragma once

#include <cstdint>
#include <string>

namespace sorvanta {

// A piece has at most this many tracks: one per MIDI role of the piano.
inline constexpr int maxTrackCount = 16;

// The ten per-piece values kept on the first line of the header file.
struct PieceHeader {
    std::string tempo = "60";          // quarter notes per minute, as typed
    int ppqn = 480;                    // ticks per quarter note
    std::string fileDirectory;         // directory holding the piece directories
    std::string description;
    std::string reservedFlag = "N";
    std::int32_t delay = 0;
    std::int32_t tempoAdjust = 0;
    int trackCount = 16;
    int itemsPerTrack = 2000;
    int adjustFactor = 0;
};

}  // namespace sorvanta
