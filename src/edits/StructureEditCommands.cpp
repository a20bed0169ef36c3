/*
 * Runs the rhythm and structure edits from the menu in two stages that can be entered separately.
 * A command function records its menu name in the session, asks for the tracks and, once they are
 * chosen, calls its Run function. The Run function works from session.trackSelection, shows a
 * dialog or question, and hands the answers with the tracks to the edit itself. A cancelled dialog
 * or a refused question returns false before the edit is called. Renumber Bars has no track
 * choice, so its command does both stages at once.
 */
#include "edits/StructureEditCommands.h"

#include <algorithm>

#include "commands/ChooseTracks.h"
#include "commands/Session.h"
#include "edits/DeleteByBarDialog.h"
#include "edits/LocatePassage.h"
#include "edits/RenumberBars.h"
#include "edits/ReverseStaccato.h"
#include "edits/SetTrackToRests.h"
#include "edits/StaccatoDialog.h"
#include "edits/TwoNoteDialog.h"
#include "ports/DialogForm.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

// A '1' in the selection string marks a chosen track, so "0010" has one and "0000" or an empty
// string has none.
bool AnyTrack(const std::string& selection) { return selection.find('1') != std::string::npos; }

// The Staccato dialog with the caption of its command; nothing after Cancel.
std::optional<StaccatoParams> AskStaccato(Session& session, UserInterface& ui, const char* caption)
{
    DialogForm form = StaccatoDialog::Form(caption, session.trackSelection, ui);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return std::nullopt;
    }
    StaccatoParams params = StaccatoDialog::Params(form);
    // The tracks come from the session and not from the boxes, so the edit gets the same selection
    // the form was built with.
    params.trackSelection = session.trackSelection;
    return params;
}

bool Confirmed(UserInterface& ui, const char* text, const char* title)
{
    return ui.ShowMessage(text, title, MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes;
}

}  // namespace

void ApplyStaccatoCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtStaccato";
    if (ChooseTracks(session, ui)) {
        (void)RunApplyStaccato(session, ui);
    }
}

bool RunApplyStaccato(Session& session, UserInterface& ui)
{
    const auto params = AskStaccato(session, ui, ApplyStaccatoCaption);
    // params is tested first, so a cancelled dialog gives false and the empty optional is not
    // dereferenced.
    return params && ApplyStaccato(session, ui, *params);
}

void ReverseStaccatoCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtReverseStac";
    if (ChooseTracks(session, ui)) {
        (void)RunReverseStaccato(session, ui);
    }
}

bool RunReverseStaccato(Session& session, UserInterface& ui)
{
    // The warning has no answer to check here; the way to back out is Cancel in the dialog that
    // follows.
    ShowReverseStaccatoWarning(ui);
    const auto params = AskStaccato(session, ui, ReverseStaccatoCaption);
    return params && ReverseStaccato(session, ui, *params);
}

void TwoNotePatternCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtTwoNote";
    if (ChooseTracks(session, ui)) {
        (void)RunTwoNotePattern(session, ui);
    }
}

bool RunTwoNotePattern(Session& session, UserInterface& ui)
{
    // The narrowed choice is written back to the session, so it stays narrowed even when the
    // command ends early or its dialog is cancelled.
    session.trackSelection = PatternTrackSelection(session.trackSelection);
    if (!AnyTrack(session.trackSelection)) {
        return false;
    }
    DialogForm form = TwoNoteDialog::Form();
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return false;
    }
    TwoNotePatternParams params = TwoNoteDialog::Params(form);
    params.trackSelection = session.trackSelection;
    return SetUpTwoNotePattern(session, ui, params);
}

void SetTrackToRestsCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtRests";
    if (ChooseTracks(session, ui)) {
        (void)RunSetTrackToRests(session, ui);
    }
}

bool RunSetTrackToRests(Session& session, UserInterface& ui)
{
    // Counting the marks separates three cases: none ends without a message, two or more show one,
    // and exactly one goes on to the question.
    const auto chosen = std::count(session.trackSelection.begin(), session.trackSelection.end(), '1');
    if (chosen == 0) {
        return false;
    }
    if (chosen > 1) {
        ui.ShowMessage(OnlyOneTrackCanBeSelected, SetTrackToRestsCaption, MessageIcon::Stop);
        return false;
    }
    if (!Confirmed(ui, OkayToContinue, SetTrackToRestsCaption)) {
        return false;
    }
    return SetTrackToRests(session, ui, FirstSelectedTrack(session.trackSelection));
}

void DeleteByBarCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtDelete";
    if (ChooseTracks(session, ui)) {
        (void)RunDeleteByBar(session, ui);
    }
}

bool RunDeleteByBar(Session& session, UserInterface& ui)
{
    DialogForm form = DeleteByBarDialog::Form();
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return false;
    }
    DeleteByBarParams params = DeleteByBarDialog::Params(form);
    params.trackSelection = session.trackSelection;
    return DeleteByBar(session, ui, params);
}

bool RenumberBarsCommand(Session& session, UserInterface& ui)
{
    session.currentMenu = "mnuEdtRenumber";
    // The order of the operands matters: RenumberBars is not called unless the question was
    // answered with Yes.
    return Confirmed(ui, RenumberBarsQuestion, RenumberBarsCaption) && RenumberBars(session, ui);
}

}  // namespace sorvanta
