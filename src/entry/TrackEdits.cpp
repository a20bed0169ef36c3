#include "entry/TrackEdits.h"

#include <cmath>
#include <string>
#include <vector>

#include "commands/AskNumber.h"
#include "edits/EditTransaction.h"
#include "entry/EntryMessages.h"
#include "model/EnlargePiece.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "model/StoreItem.h"
#include "ports/UserInterface.h"
#include "storage/Profile.h"
#include "storage/TableMessages.h"

namespace sorvanta {

namespace {

// The largest capacity a track's 16-bit positions can address.
constexpr int maximumCapacity = 32767;

}  // namespace

bool InsertCountFits(int itemCount, int capacity, double n)
{
    // Counts of items are typed as whole numbers; "2.5" items is no answer.
    return n == std::floor(n) && n > 0 && itemCount + n <= capacity - 1;
}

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
    while (piece.itemCount[track] + n >= piece.header.itemsPerTrack) {
        if (!GrowCapacity(piece, track, ui, changedFlag)) {
            return InsertOutcome::RefusedForCapacity;
        }
    }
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

bool GrowCapacity(Piece& piece, int track, UserInterface& ui, bool& changedFlag)
{
    using namespace entrytext;
    const int capacity = piece.header.itemsPerTrack;
    const std::string prompt = GrowStart + std::to_string(capacity) + GrowMiddle +
                               std::to_string(track) + GrowEnd;
    const auto grown = AskNumber(ui, prompt, "", [capacity](double value) {
        if (value < capacity || value > maximumCapacity + 1) {
            return false;
        }
        const auto whole = RoundHalfEven(value);
        return whole > capacity && whole <= maximumCapacity;
    });
    if (!grown) {
        return false;
    }
    const int newCapacity = static_cast<int>(*grown);
    if (!EnlargePiece(piece, piece.TrackCount(), newCapacity, ui)) {
        return false;
    }
    piece.header.itemsPerTrack = newCapacity;
    // The grown size becomes the default for new pieces; a settings file
    // that cannot be written does not undo the growth of the open piece.
    (void)ProfilePut(ItemsPerTrackKey, std::to_string(newCapacity));
    changedFlag = true;
    return true;
}

}  // namespace sorvanta
