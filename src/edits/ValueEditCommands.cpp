/*
 * Runs commands of the Edit menu from the first check to the operation itself. Begin turns a
 * command away when no file is open; then the tracks are chosen where the command needs that, a
 * form is built and run, and its contents become the operation's parameters. Backing out of the
 * track choice or the dialog ends the command before its operation is called.
 */
#include "edits/ValueEditCommands.h"

#include "commands/ChooseTracks.h"
#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "edits/DynamicsDialog.h"
#include "edits/ParametersDialog.h"
#include "edits/RandomDialog.h"
#include "edits/TempoRestsDialog.h"
#include "edits/TempoSeriesDialog.h"
#include "ports/DialogForm.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

// The menu name the command runs under, once a piece is open to edit.
bool Begin(Session& session, UserInterface& ui, const char* menu)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        return false;
    }
    // Set only once the command may go ahead, so a refused one leaves the earlier menu name in
    // place.
    session.currentMenu = menu;
    return true;
}

}  // namespace

void EditDynamicsCommand(Session& session, UserInterface& ui)
{
    if (!Begin(session, ui, "mnuEdtDynamics")) {
        return;
    }
    if (!ChooseTracks(session, ui)) {
        return;
    }
    // Built after the track choice because the form takes the selection just made.
    DialogForm form = DynamicsDialog::Form(session.trackSelection, session.keptBoxes, ui);
    const DialogOutcome outcome = ui.RunDialog(form);
    // Comes before the outcome is looked at, so the boxes of a cancelled dialog are handed over
    // for keeping as well.
    DynamicsDialog::Keep(form, session.keptBoxes);
    if (outcome != DialogOutcome::Ok) {
        return;
    }
    EditDynamicsParams params = DynamicsDialog::Params(form);
    // The form does not supply the tracks; they come from the session and must be filled in before
    // the operation runs.
    params.trackSelection = session.trackSelection;
    (void)EditDynamics(session, ui, params);
}

void RandomizeCommand(Session& session, UserInterface& ui)
{
    if (!Begin(session, ui, "mnuEdtRandom")) {
        return;
    }
    // There is no separate track choice here: the form gets the track count and the current track
    // instead, and its parameters are passed on as they are.
    DialogForm form = RandomDialog::Form(session.piece.TrackCount(), session.currentTrack, ui);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return;
    }
    (void)RandomizePassage(session, ui, RandomDialog::Params(form));
}

void ReviseParametersCommand(Session& session, UserInterface& ui)
{
    if (!Begin(session, ui, "mnuEdtParameters")) {
        return;
    }
    if (!ChooseTracks(session, ui)) {
        return;
    }
    DialogForm form = ParametersDialog::Form(session.trackSelection, ui);
    // Nothing is kept from this form, so a cancel can return straight away.
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return;
    }
    ReviseParametersParams params = ParametersDialog::Params(form);
    params.trackSelection = session.trackSelection;
    (void)ReviseParameters(session, ui, params);
}

void TempoRestsCommand(Session& session, UserInterface& ui)
{
    if (!Begin(session, ui, "mnuEdtCC")) {
        return;
    }
    // The form is built from the same kept boxes that Keep is given below, which lets one run
    // start from what the last one left.
    DialogForm form = TempoRestsDialog::Form(session.keptBoxes);
    const DialogOutcome outcome = ui.RunDialog(form);
    TempoRestsDialog::Keep(form, session.keptBoxes);
    if (outcome != DialogOutcome::Ok) {
        return;
    }
    (void)SetUpTempoRests(session, ui, TempoRestsDialog::Params(form));
}

void TempoSeriesCommand(Session& session, UserInterface& ui)
{
    if (!Begin(session, ui, "mnuEdtTempos")) {
        return;
    }
    DialogForm form = TempoSeriesDialog::Form(session.keptBoxes, ui);
    const DialogOutcome outcome = ui.RunDialog(form);
    // As with the other kept forms, this must stay ahead of the return for a cancelled dialog.
    TempoSeriesDialog::Keep(form, session.keptBoxes);
    if (outcome != DialogOutcome::Ok) {
        return;
    }
    (void)SetUpTempoSeries(session, ui, TempoSeriesDialog::Params(form));
}

}  // namespace sorvanta
