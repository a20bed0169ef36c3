#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sorvanta {

struct Session;
class UserInterface;

// The menu commands of this layer, as the main window runs them: each asks
// for its tracks and its dialog, then runs its operation.

// Play, Balance Tracks: the dialog frmBalance over the enabled tracks.
// Answers the totals shown, by track, or nothing when the dialog was
// cancelled or the passage not found.
std::optional<std::vector<std::int64_t>> BalanceTracksCommand(Session& session, UserInterface& ui);
// Edit, Copy a Section: frmTrackSel, then Horizontal Copy by Bar.
void CopySectionCommand(Session& session, UserInterface& ui);
// Edit, Vertical Copy: the track copied from, frmTrackSel for the tracks
// copied to, then Vertical Copy by Bar.
void VerticalCopyCommand(Session& session, UserInterface& ui);

}  // namespace sorvanta
