#include "model/AllocatePiece.h"

#include <new>

#include <unistd.h>

#include "model/Piece.h"

namespace sorvanta {

namespace {

// Linux overcommits memory: a table larger than the machine would be granted
// and the program killed later when it is touched. Refuse it up front.
bool FitsInPhysicalMemory(std::size_t cellCount)
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return true;  // unknown: let the allocation decide
    }
    const std::size_t physical = static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
    return cellCount <= physical / sizeof(CompiledItem);
}

}  // namespace

void ReplaceWithEmptyTables(Piece& piece, int tracks, int capacity)
{
    const std::size_t stride = static_cast<std::size_t>(capacity) + 1;
    const std::size_t cellCount = (static_cast<std::size_t>(tracks) + 1) * stride;
    if (!FitsInPhysicalMemory(cellCount)) {
        throw std::bad_alloc();
    }
    Piece fresh;
    fresh.cells.resize(cellCount);
    fresh.stride = stride;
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
