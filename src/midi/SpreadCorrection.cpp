#include "midi/SpreadCorrection.h"

#include <cstdlib>

namespace sorvanta {

namespace {

bool Adjustable(const std::vector<MidiEvent>& list, int position)
{
    if (position < 1 || position > static_cast<int>(list.size())) {
        return false;
    }
    const MidiEvent& entry = list[position - 1];
    return entry.key >= 0 && entry.key <= 127 && entry.ticks != 0;
}

// The positions of the passes over a track: p the next position, q where the
// next pass starts once p runs past the last item.
struct Passes {
    int last;
    int p = 1;
    int q = 2;

    void StartNextPass()
    {
        p = q;
        ++q;
    }
    void Step(int by)
    {
        p += by;
        if (p > last) {
            StartNextPass();
        }
    }
    bool ScanToAdjustable(const std::vector<MidiEvent>& list)
    {
        for (; p <= last; ++p) {
            if (Adjustable(list, p)) {
                return true;
            }
        }
        return false;
    }
    // Leaves p at the next adjustable position. Running past the end starts
    // the next pass; when nothing is adjustable from its start on, the passes
    // begin again at position 1. False when nothing at all is adjustable.
    bool FindAdjustable(const std::vector<MidiEvent>& list)
    {
        if (ScanToAdjustable(list)) {
            return true;
        }
        StartNextPass();
        if (ScanToAdjustable(list)) {
            return true;
        }
        p = 1;
        q = 2;
        return ScanToAdjustable(list);
    }
};

}  // namespace

bool SpreadCorrection(std::vector<MidiEvent>& list, int itemCount, int difference)
{
    if (difference == 0) {
        return true;
    }
    const int sign = difference > 0 ? 1 : -1;
    const int step = itemCount / std::abs(difference);
    Passes passes{itemCount};
    while (difference != 0) {
        if (!passes.FindAdjustable(list)) {
            return false;
        }
        list[passes.p - 1].ticks += sign;
        difference -= sign;
        passes.Step(step);
    }
    return true;
}

}  // namespace sorvanta
