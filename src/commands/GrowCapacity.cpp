#include "commands/GrowCapacity.h"

#include <string>

#include "commands/AskNumber.h"
#include "commands/CommandMessages.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "storage/Profile.h"
#include "storage/TableMessages.h"

namespace sorvanta {

namespace {

// The largest capacity a track's 16-bit positions can address.
constexpr int maximumCapacity = 32767;

}  // namespace

bool GrowCapacity(Piece& piece, int track, UserInterface& ui, bool& changedFlag)
{
    using namespace commandtext;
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
