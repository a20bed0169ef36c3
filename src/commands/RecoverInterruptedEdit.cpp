#include "commands/RecoverInterruptedEdit.h"

#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"
#include "storage/EditJournal.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

std::string InterruptedEditText(const std::string& description)
{
    return "The last edit of this piece (" + description +
           ") was cut short when the program stopped. It has been undone: the piece is as it was "
           "before that edit.";
}

std::vector<int> RecoverInterruptedEdit(const std::string& pieceDirectory, const std::string& title,
                                        UserInterface& ui)
{
    if (!IsSafePieceTitle(title)) {
        return {};
    }
    EditJournal journal(PiecePaths::InPieceDirectory(pieceDirectory, title));
    const auto rolledBack = journal.Recover();
    if (!rolledBack) {
        return {};
    }
    ui.ShowMessage(InterruptedEditText(rolledBack->description), ProgramTitle, MessageIcon::Exclamation);
    return rolledBack->Tracks();
}

}  // namespace sorvanta
