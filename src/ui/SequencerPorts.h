#pragma once

#include <optional>
#include <vector>

#include "ports/Platform.h"

namespace sorvanta::ui {

// The ALSA sequencer's ports a player can send MIDI to, as aplaymidi -l
// lists them; nothing when the sequencer cannot be opened.
std::optional<std::vector<MidiOutputPort>> ListSequencerOutputPorts();

}  // namespace sorvanta::ui
