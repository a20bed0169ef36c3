#pragma once

#include "model/CompileItem.h"
#include "model/TableResult.h"

namespace sorvanta {

struct Piece;

// True when a new item cannot go at the track's current position: the track
// already holds itemsPerTrack - 1 items (its end marker then fills the last
// record) and the position is the one after its last item.
bool TrackIsFull(const Piece& piece, int track);

// Rounds workTicks, stores the work values as the compiled item of track at
// its currentItem and advances currentItem. When the track is full it stores
// nothing and answers TrackFull (the caller's storeFailed).
TableResult StoreItem(Piece& piece, int track, const WorkItem& work);

}  // namespace sorvanta
