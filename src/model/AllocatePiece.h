#pragma once

namespace sorvanta {

struct Piece;
class UserInterface;

// Sizes the piece's tables for its trackCount and itemsPerTrack, discarding
// their contents, and leaves every track empty. Returns false, after telling
// the user, when memory runs out.
[[nodiscard]] bool AllocatePiece(Piece& piece, UserInterface& ui);

}  // namespace sorvanta
