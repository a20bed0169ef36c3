#pragma once

namespace sorvanta {

struct Piece;
class UserInterface;

// Asks for a larger capacity for every track. On an answer it grows the
// compiled-item table keeping its contents, makes the new size the default
// for new pieces, sets changedFlag and answers true; on an empty answer it
// answers false (the caller's storeFailed).
[[nodiscard]] bool GrowCapacity(Piece& piece, int track, UserInterface& ui, bool& changedFlag);

}  // namespace sorvanta
