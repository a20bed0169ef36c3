#include "commands/ChooseTracks.h"

#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "midi/TrackSelectionDialog.h"
#include "ports/UserInterface.h"

namespace sorvanta {

bool ChooseTracks(Session& session, UserInterface& ui, const std::string& caption)
{
    TrackSelection& dialog = session.trackSelectionDialog;
    dialog.SetCaption(caption);
    dialog.Open(session.piece.header.trackCount);
    DialogForm form = TrackSelectionForm(dialog);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        dialog.Cancel();
    }
    dialog.SetCaption(TrackSelection::DefaultCaption);
    session.trackSelection = dialog.Selection();
    return AnyTrackSelected(session.trackSelection);
}

void SuppressCommand(Session& session, UserInterface& ui)
{
    if (ChooseTracks(session, ui, "Suppress")) {
        SuppressTracks(session.trackEnableMask, session.trackSelection, session.piece.header.trackCount);
    }
}

void ReinstateCommand(Session& session, UserInterface& ui)
{
    if (ChooseTracks(session, ui, "Reinstate")) {
        ReinstateTracks(session.trackEnableMask, session.trackSelection, session.piece.header.trackCount);
    }
}

}  // namespace sorvanta
