#pragma once

#include "edits/EditPlan.h"

namespace sorvanta {

struct Session;
class UserInterface;

// CommitEditPlan for an edit that can lengthen tracks. Before anything is
// written, each track the plan changes must stay below the capacity (a
// track holds at most itemsPerTrack - 1 items); while one would not, the
// capacity box asks for a larger capacity for every track, and Undo takes
// that growth back with the edit. When the box is cancelled nothing is
// written and the piece stays as it was. False then, when the plan is empty
// or a file could not be written.
[[nodiscard]] bool CommitLengtheningPlan(Session& session, UserInterface& ui, EditPlan plan);

}  // namespace sorvanta
