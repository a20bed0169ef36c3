#pragma once

#include "edits/EditPlan.h"

namespace sorvanta {

struct Session;
class UserInterface;

// Hands a plan to one edit transaction: every splice staged, then committed
// with the changed tracks recompiled from their files, so that Undo takes
// the whole edit back at once. False when the plan is empty or a file could
// not be written (the user has been told; nothing is left half-written).
// The plan's records move into the transaction rather than being copied:
// a copy may carry tens of thousands of them.
[[nodiscard]] bool CommitEditPlan(Session& session, UserInterface& ui, EditPlan plan);

}  // namespace sorvanta
