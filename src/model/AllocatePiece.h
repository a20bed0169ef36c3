#pragma once

#include "model/TableResult.h"

namespace sorvanta {

struct Piece;

// Sizes the piece's tables for its trackCount and itemsPerTrack, discarding
// their contents, and leaves every track empty. Answers OutOfMemory, the
// piece unchanged, when memory runs out.
TableResult AllocatePiece(Piece& piece);

// Gives piece fresh zero-filled tables of tracks x capacity, every track
// empty. Throws std::bad_alloc, leaving piece as it was, when memory is short.
void ReplaceWithEmptyTables(Piece& piece, int tracks, int capacity);

}  // namespace sorvanta
