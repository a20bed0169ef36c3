/*
 * Keeps the track column's counts in step with the piece by observing the session. The session is
 * held by reference and must outlive this object, whose destructor unsubscribes it.
 */
#include "commands/ItemCountColumn.h"

#include <string>

#include "commands/ChooseTracks.h"
#include "commands/Session.h"
#include "ports/UserInterface.h"

namespace sorvanta {

ItemCountColumn::ItemCountColumn(Session& session, UserInterface& ui) : session(session), ui(ui)
{
    session.observers.Subscribe(*this);
}

ItemCountColumn::~ItemCountColumn() { session.observers.Unsubscribe(*this); }

void ItemCountColumn::TracksChanged(int track, int, int)
{
    // Tracks count from 1; a number outside the tracks in use is ignored. The item range is unused
    // because only the total is shown.
    if (track >= 1 && track <= session.piece.TracksInUse()) {
        ui.SetTrackColumnValue(track, std::to_string(session.piece.itemCount[track]));
    }
}

void ItemCountColumn::PieceReplaced()
{
    const Piece& piece = session.piece;
    // Walks all rows so that counts left by a larger piece are blanked.
    for (int track = 1; track <= maxTrackCount; ++track) {
        ui.SetTrackColumnValue(track, track <= piece.TracksInUse() ? std::to_string(piece.itemCount[track]) : "");
    }
    // Another piece may have fewer tracks; the suppressions carry over.
    MarkSuppressedTracks(session, ui);
}

}  // namespace sorvanta
