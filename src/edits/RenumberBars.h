#pragma once

#include <vector>

#include "edits/EditPlan.h"
#include "model/TrackRecord.h"

namespace sorvanta {

struct Piece;
struct Session;
class UserInterface;

inline constexpr const char* RenumberBarsCaption = "Renumber bars";
inline constexpr const char* RenumberBarsQuestion =
    "This function will provide a unique bar number for all bars on all tracks. This will renumber the "
    "repeated sections, where the bar numbers were also repeated. To be on the safe side, back up your file "
    "before running this function.Okay to continue ?";
inline constexpr const char* RenumberingBars = "Renumbering bars...";

// The new bar of every item of a track (index 0 unused): items of one bar
// keep sharing a number, a gap in the numbering stays, and a bar lower than
// the one before (a repeat that numbers its bars again) goes on one higher.
std::vector<int> RenumberedBars(const Piece& piece, int track);

// Works out Renumber Bars over every track of the piece. `records` gives a
// track's records (item 1 at index 0). Empty, after the invalid-bar message,
// when a new bar would not fit the four places of the bar field; tracks
// whose bars stay are left out.
EditPlan PlanRenumberBars(const Piece& piece, const std::vector<std::vector<TrackRecord>>& records,
                          UserInterface& ui);

// Renumber Bars on the open piece as one edit, records and compiled bars
// alike; the piece is not recompiled. False when nothing changed.
bool RenumberBars(Session& session, UserInterface& ui);

}  // namespace sorvanta
