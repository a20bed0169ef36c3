#pragma once

#include <cstdint>

namespace sorvanta {

struct PieceHeader;

// The process-wide values a new piece takes, and that replace zeros in a
// header file's first line.
struct PieceDefaults {
    int itemsPerTrack = 2000;       // setting "Nts"
    int trackCount = 16;            // setting "Tracks"
    int ppqn = 480;                 // setting "Actsen"
    std::int32_t tempoAdjust = 0;   // setting "Temadj", read at start-up only
    std::int32_t delay = 0;         // follows the tempo adjustment in Set Parameters
    int adjustFactor = 0;           // never changes
};

// Items per track, tracks and ticks per quarter note of the defaults into
// the piece values, as start-up and New do.
void CopyPieceDefaults(const PieceDefaults& defaults, PieceHeader& header);

// The values a header file rebuilt from its track files starts with: the
// defaults, tempo "60" and no description; reservedFlag and adjustFactor keep
// what they were.
void SetRebuiltHeaderValues(PieceHeader& header, const PieceDefaults& defaults);

}  // namespace sorvanta
