#pragma once

#include <optional>

#include "entry/ReviseBarNumbersDialog.h"
#include "model/TrackRecord.h"
#include "storage/TrackFile.h"

namespace sorvanta {

class EditTransaction;
struct Piece;
class UserInterface;

struct RevisedItem {
    int position = 0;
    TrackRecord record;
};

struct [[nodiscard]] ReviseResult {
    // The last item revised, as it now reads; empty when nothing changed.
    std::optional<RevisedItem> last;
    TrackFileResult read;
};

// Sets or shifts the bar numbers of a run of items of a track, in the track
// file (as one edit, committed here) and in the compiled items, without
// recompiling. A bar that would not fit the four places of the bar field
// refuses the whole revision with the invalid-bar message, so that no record
// is cut short.
ReviseResult ReviseBarNumbers(EditTransaction& edit, const TrackFile& file, Piece& piece, int track,
                              const BarRevision& revision, UserInterface& ui);

}  // namespace sorvanta
