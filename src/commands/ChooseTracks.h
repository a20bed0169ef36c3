#pragma once

#include <string>

#include "midi/TrackSelection.h"

namespace sorvanta {

struct Session;
class MainWindowView;

// Shows frmTrackSel modally with the given caption (back to "Tracks"
// afterwards) and leaves its choice in session.trackSelection. Returns
// whether any track was chosen.
bool ChooseTracks(Session& session, MainWindowView& view,
                  const std::string& caption = TrackSelection::DefaultCaption);

// Play, Suppress and Play, Reinstate: the chosen tracks are silenced in, or
// given back to, the Make (Modified) .MID File and the balance commands.
void SuppressCommand(Session& session, MainWindowView& view);
void ReinstateCommand(Session& session, MainWindowView& view);

}  // namespace sorvanta
