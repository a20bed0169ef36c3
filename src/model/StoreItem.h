#pragma once

#include "model/CompileItem.h"

namespace sorvanta {

struct Piece;
class UserInterface;

// True when a new item cannot go at the track's current position: the track
// already holds itemsPerTrack - 1 items (its end marker then fills the last
// record) and the position is the one after its last item.
bool TrackIsFull(const Piece& piece, int track);

// The "Space Limitation" message for the track, with the stop icon.
void ShowCapacityMessage(UserInterface& ui, int track);

// Rounds workTicks, stores the work values as the compiled item of track at
// its currentItem and advances currentItem. When the track is full it shows
// the capacity message, stores nothing and returns false (storeFailed).
[[nodiscard]] bool StoreItem(Piece& piece, int track, const WorkItem& work, UserInterface& ui);

}  // namespace sorvanta
