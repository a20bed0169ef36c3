#include "edits/FindBar.h"

#include "model/Piece.h"

namespace sorvanta {

std::optional<int> FindBar(const Piece& piece, int track, int start, int bar)
{
    const int count = piece.itemCount[track];
    const bool fromTheTop = start == 1 || start > count;
    const int first = start > count ? 1 : start;
    int rememberedBar = 0;  // bar of the latest item of another bar in this scan
    bool met = false;
    int p = first;
    for (;;) {
        if (p > count) {
            if (fromTheTop) {
                return met ? std::optional<int>(1) : std::nullopt;
            }
            p = 1;
        }
        const int itemBar = piece.Item(track, p).bar;
        if (itemBar == bar && rememberedBar != 0) {
            return p;
        }
        if (itemBar == bar) {
            met = true;
        } else {
            rememberedBar = itemBar;
        }
        ++p;
        if (p == first) {
            // Back at the start: either the bar is not on the track or every
            // occurrence of it lacks a beginning; both end the search.
            return std::nullopt;
        }
    }
}

}  // namespace sorvanta
