/*
 * Runs a piece's edit journal through recovery and turns the outcome into messages for the user.
 * The order is fixed: tracks left as found come first, then a write failure, then the edit that
 * was rolled back, whose tracks are the answer.
 */
#include "commands/RecoverInterruptedEdit.h"

#include "commands/ShowWriteFailure.h"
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

std::string UnfinishedEditsText(int track, const std::string& description)
{
    return "The last edits of track " + std::to_string(track) + " (" + description +
           ") had not all reached the disk when the program stopped, and the track file has been "
           "changed since. They have been left out: the track is as it was found.";
}

std::vector<int> RecoverInterruptedEdit(const std::string& pieceDirectory, const std::string& title,
                                        UserInterface& ui)
{
    // A title that fails this check never gets as far as a path, so no journal is opened and
    // nothing is shown.
    if (!IsSafePieceTitle(title)) {
        return {};
    }
    EditJournal journal(PiecePaths::InPieceDirectory(pieceDirectory, title));
    const JournalRecovery recovery = journal.Recover();
    for (const auto& [track, description] : recovery.leftAsFound) {
        ui.ShowMessage(UnfinishedEditsText(track, description), ProgramTitle, MessageIcon::Exclamation);
    }
    if (recovery.writeFailure) {
        ShowWriteFailure(ui, *recovery.writeFailure, ProgramTitle);
    }
    // Tracks left as found, or a write failure alone, give an empty answer: only a rollback names
    // tracks to recompile.
    if (!recovery.rolledBack) {
        return {};
    }
    ui.ShowMessage(InterruptedEditText(recovery.rolledBack->description), ProgramTitle,
                   MessageIcon::Exclamation);
    return recovery.rolledBack->Tracks();
}

}  // namespace sorvanta
