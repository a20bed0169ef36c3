#include "commands/FileMenuOpened.h"

#include <algorithm>
#include <string>

#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "ports/UserInterface.h"

namespace sorvanta {

void ShowItemCountColumn(const Session& session, UserInterface& ui)
{
    ui.SetTrackColumnHeading(commandtext::ItemsEnteredHeading);
    const int tracks = std::min(session.piece.header.trackCount, session.piece.TrackCount());
    for (int track = 1; track <= tracks; ++track) {
        ui.SetTrackColumnValue(track, std::to_string(session.piece.itemCount[track]));
    }
}

void FileMenuOpened(const Session& session, UserInterface& ui)
{
    ShowItemCountColumn(session, ui);
    ui.SetStatus(1, "");
}

}  // namespace sorvanta
