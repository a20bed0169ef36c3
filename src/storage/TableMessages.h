#pragma once

#include "model/TableResult.h"

namespace sorvanta {

struct Piece;
class UserInterface;

// What the user is told when the piece's tables cannot be had or a track is
// full. The model only reports these; the header-file reader and the
// commands show them.

// The "Space Limitation" message for the track, with the stop icon.
void ShowCapacityMessage(UserInterface& ui, int track);

// The message for a result that is not Ok: out of memory or a full track.
void ShowTableProblem(UserInterface& ui, const TableResult& result);

// Freshly sized tables hold no items: the item-count column shows 0 for each
// of the piece's tracks and nothing for rows a larger piece used before.
void ShowEmptyTrackColumn(UserInterface& ui, int trackCount);

// EnlargePiece, telling the user when memory runs out; false then.
[[nodiscard]] bool EnlargePiece(Piece& piece, int trackCount, int capacity, UserInterface& ui);

}  // namespace sorvanta
