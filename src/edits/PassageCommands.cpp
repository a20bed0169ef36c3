/*
 * Runs three passage commands from the menu: each settles its tracks, shows a dialog, and passes
 * what the dialog holds to the operation. The chosen tracks travel through the session's
 * trackSelection, which the copy commands put into their parameters after the dialog is accepted.
 * Cancelling at any step returns before the operation is started.
 */
#include "edits/PassageCommands.h"

#include "commands/ChooseTracks.h"
#include "commands/Session.h"
#include "edits/BalanceTracks.h"
#include "edits/CopyByBarDialog.h"
#include "edits/CopySection.h"
#include "edits/PassagePanelForm.h"
#include "edits/VerticalCopy.h"
#include "model/NumericText.h"
#include "ports/DialogForm.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

// The track Vertical Copy copies from; nothing when the box is left empty.
std::optional<int> AskSourceTrack(const Session& session, UserInterface& ui)
{
    for (;;) {
        const auto answer = ui.InputBox(VerticalCopyPrompt, VerticalCopyName, "");
        if (!answer || TrimBlanks(*answer).empty()) {
            return std::nullopt;
        }
        // An answer that is no number or is out of range asks again without a message. The range
        // is tested before rounding, and since its limits are whole numbers rounding cannot leave
        // it: with 8 tracks, 7.6 gives 8 but 8.4 is refused.
        const auto value = ParseNumeric(*answer);
        if (value && *value >= 1 && *value <= session.piece.header.trackCount) {
            return static_cast<int>(RoundHalfEven(*value));
        }
    }
}

}  // namespace

std::optional<std::vector<std::int64_t>> BalanceTracksCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuPlyBalance";
    ui.SetStatus(1, "");
    ui.SetStatus(2, CheckingBalanceOfTracks);
    // Set before the form is built, because the passage panel is given this selection.
    session.trackSelection = BalanceTrackSelection(session);
    constexpr BeatRule beatRule = BeatRule::SkippedWhenEitherBlank;
    DialogForm form("frmBalance", BalanceTracksCaption);
    PassagePanelForm::Add(form, beatRule, session.trackSelection, ui);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return std::nullopt;
    }
    return BalanceTracks(session, ui, PassagePanelForm::Passage(form, beatRule));
}

void CopySectionCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtCopy";
    if (!ChooseTracks(session, ui)) {
        return;
    }
    DialogForm form = CopyByBarDialog::Form(CopyByBarDialog::horizontalCaption, session, ui);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return;
    }
    CopySectionParams params = CopyByBarDialog::Params(form);
    params.trackSelection = session.trackSelection;
    (void)CopySection(session, ui, params);
}

void VerticalCopyCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtVertical";
    const auto sourceTrack = AskSourceTrack(session, ui);
    // Leaving the source track empty ends the command before the track selection is shown.
    if (!sourceTrack || !ChooseTracks(session, ui)) {
        return;
    }
    DialogForm form = CopyByBarDialog::Form(CopyByBarDialog::verticalCaption, session, ui);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return;
    }
    VerticalCopyParams params{*sourceTrack, CopyByBarDialog::Params(form)};
    // These are the tracks copied to; the source track is held apart from them in the parameters.
    params.copy.trackSelection = session.trackSelection;
    (void)VerticalCopy(session, ui, params);
}

}  // namespace sorvanta
