#include "commands/FileCommands.h"

#include "commands/ChooseTracks.h"
#include "commands/MakeEditsDurable.h"
#include "commands/CommandMessages.h"
#include "commands/RecalculateTracks.h"
#include "commands/RecentFiles.h"
#include "commands/SaveChanges.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "ports/MainWindowView.h"
#include "ports/Platform.h"
#include "ports/UserInterface.h"

namespace sorvanta {

void FileRecalc(Session& session, UserInterface& ui)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return;
    }
    session.currentMenu = "mnuFilRecalc";
    if (!ChooseTracks(session, ui)) {
        return;
    }
    ui.SetStatus(1, "Recalculating...");
    ui.SetStatus(2, "");
    ui.SetBusy(true);
    // A recalculation that stops has shown why and reset the status line.
    if (!RecalculateTracks(session, ui).Ok()) {
        return;
    }
    int items = 0;
    int tracks = 0;
    for (int t = 1; t <= session.piece.TracksInUse(); ++t) {
        if (session.trackSelection[static_cast<std::size_t>(t - 1)] == '1') {
            items += session.piece.itemCount[t];
            ++tracks;
        }
    }
    ui.SetStatus(1, commandtext::Recalculated(items, tracks));
}

void FileDelete(Session& session, UserInterface& ui, Platform& platform)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return;
    }
    const std::string title = "Delete File";
    const MessageResult answer = ui.ShowMessage(
        "Use your desktop's file manager to delete an individual track, the '.PCR' file, or the entire "
        "folder.\n\nShow the file directory " + session.fileDirectory + " in the file manager?",
        title, MessageIcon::Information, MessageButtons::YesNo);
    if (answer == MessageResult::Yes && !platform.OpenInFileManager(session.fileDirectory)) {
        ui.ShowMessage("No file manager could be started to show " + session.fileDirectory + ".", title,
                       MessageIcon::Exclamation);
    }
}

bool FileExit(Session& session, UserInterface& ui, MainWindowView& view)
{
    if (!OfferToSaveChanges(session, ui, SavePrompt::BeforeExit)) {
        return false;
    }
    // Edits that cannot be synced now are in the journal, which the next
    // Open writes again: no reason to keep the program running either.
    (void)MakeEditsDurable(session, ui, "Exit");
    // Losing the recent-file list is no reason to keep the program running.
    if (const FileWriteResult saved = RecentSave(session.recentFiles); !saved.Ok()) {
        ShowWriteFailure(ui, saved, "Exit");
    }
    view.CloseHelpViewer();
    return true;
}

}  // namespace sorvanta
