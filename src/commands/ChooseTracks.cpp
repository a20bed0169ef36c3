#include "commands/ChooseTracks.h"

#include "commands/Session.h"
#include "midi/TrackEnableMask.h"
#include "ports/MainWindowView.h"

namespace sorvanta {

bool ChooseTracks(Session& session, MainWindowView& view, const std::string& caption)
{
    TrackSelection& dialog = session.trackSelectionDialog;
    dialog.SetCaption(caption);
    dialog.Open(session.piece.header.trackCount);
    view.ShowTrackSelectionDialog(dialog);
    dialog.SetCaption(TrackSelection::DefaultCaption);
    session.trackSelection = dialog.Selection();
    return AnyTrackSelected(session.trackSelection);
}

void SuppressCommand(Session& session, MainWindowView& view)
{
    if (ChooseTracks(session, view, "Suppress")) {
        SuppressTracks(session.trackEnableMask, session.trackSelection, session.piece.header.trackCount);
    }
}

void ReinstateCommand(Session& session, MainWindowView& view)
{
    if (ChooseTracks(session, view, "Reinstate")) {
        ReinstateTracks(session.trackEnableMask, session.trackSelection, session.piece.header.trackCount);
    }
}

}  // namespace sorvanta
