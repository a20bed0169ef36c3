#pragma once

namespace sorvanta {

struct Piece;
class UserInterface;

// Grows the piece's tables to at least trackCount tracks and capacity items
// per track, keeping every compiled item, count and position; tracks added
// are empty. Never shrinks. Returns false, after the out-of-memory message,
// when the larger tables cannot be had; the piece is then unchanged.
[[nodiscard]] bool EnlargePiece(Piece& piece, int trackCount, int capacity, UserInterface& ui);

}  // namespace sorvanta
