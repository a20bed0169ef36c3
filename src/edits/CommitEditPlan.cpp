#include "edits/CommitEditPlan.h"

#include "edits/EditPlan.h"
#include "edits/EditTransaction.h"

namespace sorvanta {

bool CommitEditPlan(Session& session, UserInterface& ui, const EditPlan& plan)
{
    if (plan.Empty()) {
        return false;
    }
    EditTransaction transaction(session, ui, plan.description);
    for (const TrackSplice& splice : plan.splices) {
        transaction.Splice(splice.track, splice.first, splice.removed, splice.inserted);
    }
    return transaction.Commit(CompiledUpdate::RecompileTracks);
}

}  // namespace sorvanta
