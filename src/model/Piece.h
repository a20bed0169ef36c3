#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "model/CompiledItemTable.h"
#include "model/PieceHeader.h"
#include "model/RecompileMark.h"

namespace sorvanta {

// The open piece in memory: its values and the compiled items of every track.
// Tracks and items count from 1; row 0 and column 0 exist and stay zero.
struct Piece {
    PieceHeader header;
    // Sized tracks x capacity; memory is taken only for items stored.
    CompiledItemTable items;
    std::vector<int> itemCount;    // per track, 0..trackCount
    std::vector<int> currentItem;  // per track, 1..itemCount + 1
    // Per track, what its last full recompile left (see RecompileMark).
    std::vector<RecompileMark> recompileMarks;

    int TrackCount() const { return static_cast<int>(itemCount.size()) - 1; }
    // The tracks the piece has: the tables never shrink, so lowering the
    // number of tracks leaves rows that no command may use.
    int TracksInUse() const { return std::min(header.trackCount, TrackCount()); }
    // Items per track the tables can hold now (itemsPerTrack when allocated).
    int Capacity() const { return items.Capacity(); }
    CompiledItem& Item(int track, int item) { return items.At(track, item); }
    const CompiledItem& Item(int track, int item) const { return items.At(track, item); }
    // Takes over the tables of other (which is left empty); the header stays.
    void TakeTablesFrom(Piece& other)
    {
        items = std::move(other.items);
        itemCount = std::move(other.itemCount);
        currentItem = std::move(other.currentItem);
        recompileMarks = std::move(other.recompileMarks);
    }
};

}  // namespace sorvanta
