/*
 * Answers the PieceReader questions from public maps and numbers that a test sets directly and may
 * change between calls, with no files involved.
 */
#pragma once

#include <map>
#include <vector>

#include "ports/PieceReader.h"

namespace sorvanta::testing {

// A piece held as plain items, where the test moves the entry position.
class ScriptedPiece : public PieceReader {
public:
    std::map<int, std::vector<PieceItem>> tracks;
    int trackCount = 16;
    int ppqn = 480;
    int currentTrack = 2;
    std::map<int, int> currentItem;

    bool PieceOpen() const override { return true; }
    int TrackCount() const override { return trackCount; }
    int TicksPerQuarter() const override { return ppqn; }
    int ItemCount(int track) const override
    {
        const auto at = tracks.find(track);
        return at == tracks.end() ? 0 : static_cast<int>(at->second.size());
    }
    // Items count from 1, so item 1 is at index 0. An unknown track or an item out of range, 0
    // included, throws std::out_of_range.
    PieceItem Item(int track, int item) const override { return tracks.at(track).at(static_cast<std::size_t>(item) - 1); }
    int CurrentTrack() const override { return currentTrack; }
    int CurrentItem(int track) const override
    {
        const auto at = currentItem.find(track);
        // Without an entry the position is one past the last item: a track of 3 items gives 4, an
        // empty or unknown one gives 1.
        return at == currentItem.end() ? ItemCount(track) + 1 : at->second;
    }
};

}  // namespace sorvanta::testing
