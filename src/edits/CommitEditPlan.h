#pragma once

namespace sorvanta {

struct EditPlan;
struct Session;
class UserInterface;

// Hands a plan to one edit transaction: every splice staged, then committed
// with the changed tracks recompiled from their files, so that Undo takes
// the whole edit back at once. False when the plan is empty or a file could
// not be written (the user has been told; nothing is left half-written).
[[nodiscard]] bool CommitEditPlan(Session& session, UserInterface& ui, const EditPlan& plan);

}  // namespace sorvanta
