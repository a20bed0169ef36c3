#pragma once

#include <string>

namespace sorvanta {

// The settings of one run of the MIDI file writer. Every run starts from the
// defaults below and then takes what the previous file of the piece holds.
struct MidiSettings {
    int midiDivision = 480;  // written into the header chunk
    int midiVolume = 127;    // controller 7
    int midiReverb = 32;     // controller 91
    int midiPatch = 1;       // 1..128; the program change carries midiPatch - 1
    std::string previousCopyright;  // Latin-1, as found in the previous file

    static MidiSettings Defaults(int ppqn)
    {
        MidiSettings settings;
        settings.midiDivision = ppqn;
        return settings;
    }
};

}  // namespace sorvanta
