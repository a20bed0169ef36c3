/*
 * Carries out a finished edit plan as a single transaction.
 */
#include "edits/CommitEditPlan.h"

#include <utility>

#include "edits/EditTransaction.h"

namespace sorvanta {

bool CommitEditPlan(Session& session, UserInterface& ui, EditPlan plan)
{
    // Returning here means no transaction is even opened for an empty plan.
    if (plan.Empty()) {
        return false;
    }
    EditTransaction transaction(session, ui, plan.description);
    for (TrackSplice& splice : plan.splices) {
        transaction.Splice(std::move(splice));
    }
    return transaction.Commit(CompiledUpdate::RecompileTracks);
}

}  // namespace sorvanta
