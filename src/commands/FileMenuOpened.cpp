#include "commands/FileMenuOpened.h"

#include <string>

#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "ports/UserInterface.h"

namespace sorvanta {

void ShowItemCountColumn(const Session& session, UserInterface& ui)
{
    ui.SetTrackColumnHeading(commandtext::ItemsEnteredHeading);
    const int tracks = session.piece.TracksInUse();
    // Rows past the piece's tracks stay empty, as when it was opened.
    for (int track = 1; track <= maxTrackCount; ++track) {
        ui.SetTrackColumnValue(track, track <= tracks ? std::to_string(session.piece.itemCount[track]) : "");
    }
}

void FileMenuOpened(const Session& session, UserInterface& ui)
{
    ShowItemCountColumn(session, ui);
    ui.SetStatus(1, "");
}

}  // namespace sorvanta
