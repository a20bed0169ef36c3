#pragma once

namespace sorvanta {

struct Piece;
class UserInterface;

// Sizes the piece's tables for its trackCount and itemsPerTrack, discarding
// their contents, and leaves every track empty. Returns false, after telling
// the user, when memory runs out.
[[nodiscard]] bool AllocatePiece(Piece& piece, UserInterface& ui);

// Gives piece fresh zero-filled tables of tracks x capacity, every track
// empty. Throws std::bad_alloc, leaving piece as it was, when memory is short.
void ReplaceWithEmptyTables(Piece& piece, int tracks, int capacity);

}  // namespace sorvanta
