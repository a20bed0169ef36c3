#include "model/EnlargePiece.h"

#include <algorithm>
#include <new>
#include <vector>

#include "model/AllocatePiece.h"
#include "model/Piece.h"

namespace sorvanta {

TableResult EnlargePiece(Piece& piece, int trackCount, int capacity)
{
    const int oldTracks = std::max(piece.TrackCount(), 0);
    const int oldCapacity = std::max(piece.Capacity(), 0);
    const int tracks = std::max(oldTracks, trackCount);
    const int items = std::max(oldCapacity, capacity);
    if (tracks == oldTracks && items == oldCapacity) {
        return {};
    }
    try {
        Piece grown;
        ReplaceWithEmptyTables(grown, tracks, items);
        for (int t = 0; t <= oldTracks && !piece.cells.empty(); ++t) {
            const auto from = piece.cells.begin() + static_cast<std::ptrdiff_t>(t * piece.stride);
            std::copy(from, from + oldCapacity + 1,
                      grown.cells.begin() + static_cast<std::ptrdiff_t>(t * grown.stride));
        }
        std::copy(piece.itemCount.begin(), piece.itemCount.end(), grown.itemCount.begin());
        std::copy(piece.currentItem.begin(), piece.currentItem.end(), grown.currentItem.begin());
        piece.TakeTablesFrom(grown);
    } catch (const std::bad_alloc&) {
        return {TableStatus::OutOfMemory};
    }
    return {};
}

}  // namespace sorvanta
