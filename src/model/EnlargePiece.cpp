/*
 * Enlarges a piece's item table together with its per-track counts and positions, which must stay
 * the same length. New vectors are filled first, then the table grows, then the vectors are moved
 * in.
 */
#include "model/EnlargePiece.h"

#include <algorithm>
#include <new>
#include <vector>

#include "model/Piece.h"

namespace sorvanta {

TableResult EnlargePiece(Piece& piece, int trackCount, int capacity)
{
    // A piece without tables may report a negative size; counting it as 0 keeps the vector sizes
    // below valid.
    const int oldTracks = std::max(piece.TrackCount(), 0);
    const int oldCapacity = std::max(piece.Capacity(), 0);
    const int tracks = std::max(oldTracks, trackCount);
    const int items = std::max(oldCapacity, capacity);
    if (tracks == oldTracks && items == oldCapacity) {
        return {};
    }
    try {
        // Everything that can fail comes before the piece is changed; Grow
        // itself leaves the table as it was when it fails.
        if (!CompiledItemTable::CouldHold(tracks, items)) {
            return {TableStatus::OutOfMemory};
        }
        std::vector<int> counts(static_cast<std::size_t>(tracks) + 1, 0);
        // Added tracks start with a count of 0 and their position at item 1.
        std::vector<int> positions(static_cast<std::size_t>(tracks) + 1, 1);
        std::copy(piece.itemCount.begin(), piece.itemCount.end(), counts.begin());
        std::copy(piece.currentItem.begin(), piece.currentItem.end(), positions.begin());
        // This is the last step that can throw; the two vector moves after it cannot.
        piece.items.Grow(tracks, items);
        piece.itemCount = std::move(counts);
        piece.currentItem = std::move(positions);
    } catch (const std::bad_alloc&) {
        return {TableStatus::OutOfMemory};
    }
    return {};
}

}  // namespace sorvanta
