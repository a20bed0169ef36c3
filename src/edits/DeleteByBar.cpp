/*
 * Removes a passage of bars from the selected tracks of the open piece. DeleteByBar opens the
 * source, has the plan worked out in full, and only then commits it.
 */
#include "edits/DeleteByBar.h"

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"

namespace sorvanta {

EditPlan PlanDeleteByBar(PassageSource& source, const DeleteByBarParams& params, UserInterface& ui)
{
    EditPlan plan{DeleteByBarCaption, {}};
    PassageSelection passage = params.passage;
    // Mode and repeat number are forced on a copy, so whatever the caller left in them has no
    // effect.
    passage.mode = PassageMode::ByBar;
    passage.repeatNumber = 1;
    const auto ranges = LocatePassage(source, passage, params.trackSelection, ui);
    if (!ranges) {
        return plan;
    }
    for (const PassageRange& range : *ranges) {
        // The empty list makes this a pure removal: later records of the track move down to
        // range.first.
        plan.splices.push_back({range.track, range.first, range.Count(), {}});
    }
    return plan;
}

bool DeleteByBar(Session& session, UserInterface& ui, const DeleteByBarParams& params)
{
    ShowProgress(ui, DeleteInProgress);
    auto source =
        OpenPiecePassageSource(session, ui);
    const bool changed = CommitEditPlan(session, ui, PlanDeleteByBar(source, params, ui));
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
