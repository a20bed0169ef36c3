#pragma once

#include <string>

#include "midi/TrackSelection.h"

namespace sorvanta {

struct Session;
class UserInterface;

// Shows frmTrackSel modally with the given caption (back to "Tracks"
// afterwards) and leaves its choice in session.trackSelection. Returns
// whether any track was chosen.
bool ChooseTracks(Session& session, UserInterface& ui,
                  const std::string& caption = TrackSelection::DefaultCaption);

// Play, Suppress and Play, Reinstate: the chosen tracks are silenced in, or
// given back to, the Make (Modified) .MID File and the balance commands.
void SuppressCommand(Session& session, UserInterface& ui);
void ReinstateCommand(Session& session, UserInterface& ui);

// The track column marks the piece's suppressed tracks, and no other row.
void MarkSuppressedTracks(const Session& session, UserInterface& ui);

}  // namespace sorvanta
