#include "commands/ItemCountColumn.h"

#include <string>

#include "commands/Session.h"
#include "ports/UserInterface.h"

namespace sorvanta {

ItemCountColumn::ItemCountColumn(Session& session, UserInterface& ui) : session_(session), ui_(ui)
{
    session_.observers.Subscribe(*this);
}

ItemCountColumn::~ItemCountColumn() { session_.observers.Unsubscribe(*this); }

void ItemCountColumn::TracksChanged(int track, int, int)
{
    if (track >= 1 && track <= session_.piece.TracksInUse()) {
        ui_.SetTrackColumnValue(track, std::to_string(session_.piece.itemCount[track]));
    }
}

void ItemCountColumn::PieceReplaced()
{
    const Piece& piece = session_.piece;
    for (int track = 1; track <= maxTrackCount; ++track) {
        ui_.SetTrackColumnValue(track, track <= piece.TracksInUse() ? std::to_string(piece.itemCount[track]) : "");
    }
}

}  // namespace sorvanta
