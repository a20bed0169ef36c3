#include "commands/CheckTracksForBalance.h"

#include "commands/CommandMessages.h"
#include "commands/ProgressText.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "midi/CheckBalance.h"
#include "midi/EventLists.h"
#include "midi/MidiMessages.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"

namespace sorvanta {

BalanceCheckOutcome CheckTracksForBalance(Session& session, UserInterface& ui)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return BalanceCheckOutcome::NoPieceOpen;
    }
    session.trackSelection.assign(static_cast<std::size_t>(session.piece.TrackCount()), '1');
    // A data error has been reported and the lengths of what compiled still
    // help; a track that could not be read has no length to compare.
    if (RecalculateTracks(session, ui).status == RecalculateStatus::FileProblem) {
        ui.SetStatus(1, "");
        return BalanceCheckOutcome::ReadFailed;
    }
    const ProgressText checking(ui, miditext::CheckingBalance);
    ui.SetStatus(2, "");
    EventLists lists;
    BuildEventLists(session.piece, lists);
    const BalanceResult balance = CompareTrackTicks(lists, BalanceRule::CheckTracks, session.piece.header,
                                                    session.trackEnableMask, ui);
    if (!balance.balanced) {
        return BalanceCheckOutcome::OutOfBalance;
    }
    ui.ShowMessage(miditext::InBalance, ProgramTitle, MessageIcon::None);
    return BalanceCheckOutcome::InBalance;
}

}  // namespace sorvanta
