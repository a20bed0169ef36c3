#include "model/AllocatePiece.h"

#include <new>

#include "model/Piece.h"

namespace sorvanta {

void ReplaceWithEmptyTables(Piece& piece, int tracks, int capacity)
{
    Piece fresh;
    fresh.items.Reset(tracks, capacity);
    fresh.itemCount.assign(static_cast<std::size_t>(tracks) + 1, 0);
    fresh.currentItem.assign(static_cast<std::size_t>(tracks) + 1, 1);
    piece.TakeTablesFrom(fresh);
}

TableResult AllocatePiece(Piece& piece)
{
    try {
        // Every table is created before any of the piece is read, so a piece
        // too large for memory is refused before it is half loaded.
        ReplaceWithEmptyTables(piece, piece.header.trackCount, piece.header.itemsPerTrack);
    } catch (const std::bad_alloc&) {
        return {TableStatus::OutOfMemory};
    }
    return {};
}

}  // namespace sorvanta
