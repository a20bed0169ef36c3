#pragma once

namespace sorvanta {

struct Piece;

// Moves the compiled items from..last of a track by `by` places (later when
// positive), in the order that copies none over another before it moved.
// The places they leave keep what they held.
void ShiftItems(Piece& piece, int track, int from, int last, int by);

}  // namespace sorvanta
