#pragma once

#include <vector>

#include "midi/EventLists.h"

namespace sorvanta {

// Adds difference (signed, small) to a track's list one tick at a time, spread
// evenly over the notes and rests with non-zero ticks: every
// (itemCount / |difference|)-th position, a later pass starting one position
// further on. Positions count the track's items, so those past the end of the
// list are skipped. Returns false, with the list partly corrected, when no
// note or rest with ticks is left to adjust.
[[nodiscard]] bool SpreadCorrection(std::vector<MidiEvent>& list, int itemCount, int difference);

}  // namespace sorvanta
