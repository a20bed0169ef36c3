#pragma once

#include <string>

#include "ports/DialogForm.h"

namespace sorvanta {

class TrackSelection;

// frmTrackSel as a form: the boxes All (chkTrack(0)) and Track 1 to 16
// (chkTrack(1) ...), Clear Selection (chkClear), OK and Cancel, captioned
// as the selection says. The boxes show the selection's state when shown
// and every click goes through it, so they keep their ticks from one
// showing to the next; boxes beyond the piece's tracks are disabled.
// Enter presses OK.
DialogForm TrackSelectionForm(TrackSelection& selection);

// The objectName of a box: 0 is All, 1 to 16 the tracks.
std::string TrackBoxName(int box);

}  // namespace sorvanta
