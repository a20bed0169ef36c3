#pragma once

#include "commands/GrowCapacity.h"
#include "model/TrackRecord.h"

namespace sorvanta {

class EditTransaction;
struct Piece;
class UserInterface;

// The item every inserted place holds until it is filled: adjustment "0",
// dynamics "64", every other field empty.
TrackRecord BlankItem();

enum class InsertOutcome { Inserted, RefusedForCapacity };

// Stages n rests at position of track in edit, first asking for more
// capacity (GrowCapacity) for as long as the track would not hold them;
// nothing is staged when the user cancels.
[[nodiscard]] InsertOutcome InsertRests(EditTransaction& edit, Piece& piece, int track, int position,
                                        int n, const TrackRecord& rest, UserInterface& ui,
                                        bool& changedFlag);

// Stages n blank places for a pattern's notes, or shows the capacity message
// and stages nothing when the track would not hold them.
[[nodiscard]] InsertOutcome InsertPatternItems(EditTransaction& edit, Piece& piece, int track,
                                               int position, int n, UserInterface& ui);

// Insert Items at an item of a track of itemCount items: n places fit when
// n is a whole number above 0 and the track stays below its capacity.
bool InsertCountFits(int itemCount, int capacity, double n);
// Delete Items at position: n whole items, at most those from position to
// the last but one.
bool DeleteCountFits(int itemCount, int position, double n);


}  // namespace sorvanta
