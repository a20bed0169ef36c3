/*
 * Checks typed item counts and stages insertions in an EditTransaction, leaving the commit to the
 * caller. Both kinds of insertion test capacity before staging, but rests may grow it while
 * pattern items are refused.
 */
#include "entry/TrackEdits.h"

#include <cmath>
#include <string>
#include <vector>

#include "commands/GrowCapacity.h"
#include "edits/EditTransaction.h"
#include "entry/EntryMessages.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "model/StoreItem.h"
#include "ports/UserInterface.h"
#include "storage/TableMessages.h"

namespace sorvanta {

// With capacity 100 and 95 items, 4 more fit and 5 do not. Staying in double lets a huge typed
// number fail the comparison instead of overflowing an int.
bool InsertCountFits(int itemCount, int capacity, double n)
{
    // Counts of items are typed as whole numbers; "2.5" items is no answer.
    return n == std::floor(n) && n > 0 && itemCount + n <= capacity - 1;
}

// With 10 items and position 8, at most 2 can go, items 8 and 9, so the last item stays.
bool DeleteCountFits(int itemCount, int position, double n)
{
    return n == std::floor(n) && n > 0 && n <= itemCount - position;
}

TrackRecord BlankItem()
{
    TrackRecord blank;
    blank.adjustment = "0";
    blank.dynamics = "64";
    return blank;
}

InsertOutcome InsertRests(EditTransaction& edit, Piece& piece, int track, int position, int n,
                          const TrackRecord& rest, UserInterface& ui, bool& changedFlag)
{
    const int capacity = piece.header.itemsPerTrack;
    // The limit is read afresh each round, because one growth may still be too small for n.
    while (piece.itemCount[track] + n >= piece.header.itemsPerTrack) {
        if (!GrowCapacity(piece, track, ui, changedFlag)) {
            return InsertOutcome::RefusedForCapacity;
        }
    }
    // Noted once with the capacity from before the loop, however many rounds it took.
    if (piece.header.itemsPerTrack != capacity) {
        edit.NoteCapacityGrown(capacity);
    }
    edit.Splice(track, position, 0, std::vector<TrackRecord>(static_cast<std::size_t>(n), rest));
    return InsertOutcome::Inserted;
}

InsertOutcome InsertPatternItems(EditTransaction& edit, Piece& piece, int track, int position, int n,
                                 UserInterface& ui)
{
    if (piece.itemCount[track] + n >= piece.header.itemsPerTrack) {
        ShowCapacityMessage(ui, track);
        return InsertOutcome::RefusedForCapacity;
    }
    edit.Splice(track, position, 0, std::vector<TrackRecord>(static_cast<std::size_t>(n), BlankItem()));
    return InsertOutcome::Inserted;
}

}  // namespace sorvanta
