#pragma once

#include "model/TableResult.h"

namespace sorvanta {

struct Piece;

// Grows the piece's tables to at least trackCount tracks and capacity items
// per track, keeping every compiled item, count and position; tracks added
// are empty. Never shrinks. Answers OutOfMemory, the piece unchanged, when
// the larger tables cannot be had.
TableResult EnlargePiece(Piece& piece, int trackCount, int capacity);

}  // namespace sorvanta
