/*
 * Guards unsaved work: OfferToSaveChanges asks and on Yes hands over to FileSave, which makes the
 * edits durable and then writes the header file. The changed flag links the two: it decides
 * whether to ask, and it is cleared here after a successful header write or by a No outside the
 * exit form.
 */
#include "commands/SaveChanges.h"

#include "commands/CommandMessages.h"
#include "commands/MakeEditsDurable.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "ports/UserInterface.h"
#include "storage/HeaderFile.h"

namespace sorvanta {
bool OfferToSaveChanges(Session& session, UserInterface& ui, SavePrompt form)
{
    // A changed flag without a title gives no question before New or Open; the other two forms go
    // by the flag alone.
    if (!session.changedFlag || (form == SavePrompt::BeforeNewOrOpen && session.title.empty())) {
        return true;
    }
    const std::string text = form == SavePrompt::BeforeExit
                                 ? std::string("Do you wish to save the changes ?")
                                 : "Do you wish to save the changes to " + session.title + "?";
    const MessageButtons buttons =
        form == SavePrompt::BeforeRecentFile ? MessageButtons::YesNo : MessageButtons::YesNoCancel;
    switch (ui.ShowMessage(text, commandtext::SaveFileTitle, MessageIcon::Stop, buttons)) {
    case MessageResult::Yes:
        // With no piece open Save only says so; there is nothing to lose by
        // going on.
        return FileSave(session, ui) || !session.fileOpenFlag;
    case MessageResult::No:
        if (form != SavePrompt::BeforeExit) {
            session.changedFlag = false;
        }
        return true;
    // Cancel ends here, as does any result other than Yes or No.
    default:
        return false;
    }
}

bool FileSave(Session& session, UserInterface& ui)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return false;
    }
    // Must come before the header: if this fails, the header file is not written and the changed
    // flag is not cleared here.
    if (!MakeEditsDurable(session, ui, commandtext::SaveFileTitle)) {
        return false;
    }
    ui.SetStatus(1, "Saving File " + session.title + "...");
    ui.SetStatus(2, "Located in Directory " + session.fileDirectory);
    const FileWriteResult written = WriteHeaderFile(session.headerPath, session.piece, session.fileDirectory);
    ui.SetStatus(1, "");
    if (!written.Ok()) {
        ui.ShowMessage(WriteFailureText(written) +
                           "\n\nThe header file on disk is unchanged and the changes are not saved yet.",
                       commandtext::SaveFileTitle, MessageIcon::Exclamation);
        return false;
    }
    session.changedFlag = false;
    return true;
}

}  // namespace sorvanta
