/*
 * Runs the track selection dialog and uses its answer to silence or restore tracks. Suppress and
 * Reinstate both go through ChooseTracks, which leaves the choice in the session, then change the
 * session's enable mask and redraw the status line and the track column from it.
 */
#include "commands/ChooseTracks.h"

#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "midi/TrackSelectionDialog.h"
#include "ports/UserInterface.h"

namespace sorvanta {

bool ChooseTracks(Session& session, UserInterface& ui, const std::string& caption)
{
    TrackSelection& dialog = session.trackSelectionDialog;
    dialog.SetCaption(caption);
    // The dialog is captioned and opened for the piece's track count before the form is built from
    // it.
    dialog.Open(session.piece.header.trackCount);
    DialogForm form = TrackSelectionForm(dialog);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        dialog.Cancel();
    }
    dialog.SetCaption(TrackSelection::DefaultCaption);
    // The selection is copied after a cancel too, so the answer then depends on what Cancel left
    // in the dialog.
    session.trackSelection = dialog.Selection();
    return AnyTrackSelected(session.trackSelection);
}

namespace {

// The status line names the silent tracks after the mask changed.
void ShowSilentTracks(const Session& session, UserInterface& ui)
{
    std::string numbers;
    for (int t = 1; t <= session.piece.header.trackCount; ++t) {
        if (IsTrackSuppressed(session.trackEnableMask, t)) {
            // The separator goes before every number but the first: tracks 2 and 5 give "2, 5".
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(t);
        }
    }
    ui.SetStatus(1, numbers.empty() ? commandtext::NoTrackSilent : commandtext::SilentTracks(numbers));
    MarkSuppressedTracks(session, ui);
}

}  // namespace

void MarkSuppressedTracks(const Session& session, UserInterface& ui)
{
    const int tracks = session.piece.header.trackCount;
    for (int t = 1; t <= maxTrackCount; ++t) {
        // The count is tested first, so the mask is not asked about tracks the piece lacks, and
        // their rows are unmarked.
        ui.MarkTrackSuppressed(t, t <= tracks && IsTrackSuppressed(session.trackEnableMask, t));
    }
}

void SuppressCommand(Session& session, UserInterface& ui)
{
    if (ChooseTracks(session, ui, "Suppress")) {
        SuppressTracks(session.trackEnableMask, session.trackSelection, session.piece.header.trackCount);
        ShowSilentTracks(session, ui);
    }
}

void ReinstateCommand(Session& session, UserInterface& ui)
{
    if (ChooseTracks(session, ui, "Reinstate")) {
        ReinstateTracks(session.trackEnableMask, session.trackSelection, session.piece.header.trackCount);
        ShowSilentTracks(session, ui);
    }
}

}  // namespace sorvanta
