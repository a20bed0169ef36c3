#pragma once

#include "model/TrackRecord.h"
#include "storage/TrackFile.h"

namespace sorvanta {

struct Piece;
class UserInterface;

// The item every inserted place holds until it is filled: adjustment "0",
// dynamics "64", every other field empty.
TrackRecord BlankItem();

// Opens a gap of n items at `position` of a track: the records of `file`
// and the compiled items of `track` from `position` on move n places up, the
// gap is written with `fill`, the track's count grows by n and the end marker
// follows the last item. The compiled items of the gap are left for Accept or
// a recalculation to set. The caller has checked the capacity. `file` is
// usually the track's own file; a copy from another piece passes that
// piece's file while the compiled items of the current track move.
[[nodiscard]] TrackFileResult InsertItems(TrackFile& file, Piece& piece, int track, int position,
                                          int n, const TrackRecord& fill);

// InsertItems with blank items.
[[nodiscard]] TrackFileResult InsertBlankItems(TrackFile& file, Piece& piece, int track,
                                               int position, int n);

enum class InsertOutcome { Inserted, RefusedForCapacity, WriteFailed };
struct [[nodiscard]] InsertResult {
    InsertOutcome outcome = InsertOutcome::Inserted;
    TrackFileResult write;
};

// Inserts n rests, first asking for more capacity (GrowCapacity) for as
// long as the track would not hold them; nothing is inserted when the user
// cancels.
InsertResult InsertRests(TrackFile& file, Piece& piece, int track, int position, int n,
                         const TrackRecord& rest, UserInterface& ui, bool& changedFlag);

// Inserts n blank places for a pattern's notes, or shows the capacity
// message and inserts nothing when the track would not hold them.
InsertResult InsertPatternItems(TrackFile& file, Piece& piece, int track, int position, int n,
                                UserInterface& ui);

// Removes n items from `position` on: later records and compiled items move
// down n places, the count drops by n and the end marker follows the last
// item. The caller has checked that n items follow `position`.
[[nodiscard]] TrackFileResult DeleteItems(TrackFile& file, Piece& piece, int track, int position,
                                          int n);

// Asks for a larger capacity for every track. On an answer it grows the
// compiled-item table keeping its contents, makes the new size the default
// for new pieces, sets changedFlag and answers true; on an empty answer it
// answers false (the caller's storeFailed).
[[nodiscard]] bool GrowCapacity(Piece& piece, int track, UserInterface& ui, bool& changedFlag);

}  // namespace sorvanta
