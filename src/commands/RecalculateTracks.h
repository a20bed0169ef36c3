#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

struct Piece;
struct Session;
class PiecePaths;
class UserInterface;

enum class RecalculateStatus {
    Done,
    DataError,        // an item would not compile; "Data Error" was shown
    CapacityReached,  // a track file holds itemsPerTrack items or more; "Space Limitation" was shown
    FileProblem,      // a track file could not be read or is damaged; shown as well
};

struct [[nodiscard]] RecalculateResult {
    RecalculateStatus status = RecalculateStatus::Done;
    int track = 0;      // where it stopped
    int item = 0;
    std::string file;   // the track file, for a FileProblem
    std::string reason; // what was wrong with it

    bool Ok() const { return status == RecalculateStatus::Done; }
};

// Recompiles every track whose character in trackSelection is "1" from its
// track file in paths' piece directory: the track's compiled items are
// cleared, its records compiled one by one up to the end marker and stored,
// and itemCount and currentItem set (currentItem = itemCount + 1). Stops the
// whole recalculation at the first item that fails, with its message; the
// stopping track keeps the items compiled before the wrong one. Track files
// are only read. The count of each track is shown in the track column as it
// starts and when it ends. resetStatusLine empties the first status panel,
// shows "Select a menu item" in the second and restores the pointer at the
// end (the File menu's Recalc wants that).
RecalculateResult RecalculateTracks(Piece& piece, const PiecePaths& paths,
                                    std::string_view trackSelection, UserInterface& ui,
                                    bool resetStatusLine);

// RecalculateTracks for tracks that Undo or Redo put back: every record up
// to the end marker is an item, and one that does not compile (a place
// Insert Items left blank, waiting for its note) is kept as an empty item
// instead of stopping with "Data Error", so the item count stays true to the
// file.
RecalculateResult RecompileRestoredTracks(Piece& piece, const PiecePaths& paths,
                                          std::string_view trackSelection, UserInterface& ui);

// The same over the open piece of the session: sets changedFlag and
// currentTrack, and resets the status line when currentMenu is "mnuFilRecalc".
RecalculateResult RecalculateTracks(Session& session, UserInterface& ui);

}  // namespace sorvanta
