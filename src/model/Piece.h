#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/CompiledItem.h"
#include "model/PieceHeader.h"

namespace sorvanta {

// The open piece in memory: its values and the compiled items of every track.
// Tracks and items count from 1; row 0 and column 0 exist and stay zero.
struct Piece {
    PieceHeader header;
    // One block for all tracks: track t, item i at t * stride + i, where
    // stride = itemsPerTrack + 1 at the time the piece was allocated.
    std::vector<CompiledItem> cells;
    std::size_t stride = 0;
    std::vector<int> itemCount;    // per track, 0..trackCount
    std::vector<int> currentItem;  // per track, 1..itemCount + 1

    int TrackCount() const { return static_cast<int>(itemCount.size()) - 1; }
    // Items per track the tables can hold now (itemsPerTrack when allocated).
    int Capacity() const { return static_cast<int>(stride) - 1; }
    CompiledItem& Item(int track, int item) { return cells[track * stride + item]; }
    // Takes over the tables of other (which is left empty); the header stays.
    void TakeTablesFrom(Piece& other)
    {
        cells = std::move(other.cells);
        stride = other.stride;
        itemCount = std::move(other.itemCount);
        currentItem = std::move(other.currentItem);
    }
    const CompiledItem& Item(int track, int item) const { return cells[track * stride + item]; }
};

}  // namespace sorvanta
