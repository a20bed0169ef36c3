#pragma once

#include <filesystem>

#include "midi/MidiSettings.h"

namespace sorvanta {

// Takes volume, reverb, patch and copyright from the first 200 bytes of the
// piece's previous .MID file, where this program writes them: the set-up
// events that open its first chunk. A missing or unreadable file, or one
// laid out differently, leaves the settings at the values they had; the file
// is never created.
void ReadPreviousMidiSettings(const std::filesystem::path& midiFile, MidiSettings& settings);

}  // namespace sorvanta
