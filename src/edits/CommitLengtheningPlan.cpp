/*
 * Commits a plan that may make tracks longer. The item counts after the edit are worked out first,
 * the capacity is raised until each count fits, and only then are the splices staged and committed
 * together.
 */
#include "edits/CommitLengtheningPlan.h"

#include <map>
#include <utility>

#include "commands/GrowCapacity.h"
#include "commands/Session.h"
#include "edits/EditPlan.h"
#include "edits/EditTransaction.h"

namespace sorvanta {

namespace {

// Each changed track's item count once the plan is written.
std::map<int, int> CountsAfter(const Piece& piece, const EditPlan& plan)
{
    std::map<int, int> counts;
    for (const TrackSplice& splice : plan.splices) {
        // The piece's count is taken only at a track's first splice, so later ones add up: 100
        // items with changes of +2 and +4 give 106.
        auto [entry, added] = counts.try_emplace(splice.track, piece.itemCount[splice.track]);
        entry->second += splice.InsertedCount() - splice.removed;
    }
    return counts;
}

}  // namespace

bool CommitLengtheningPlan(Session& session, UserInterface& ui, EditPlan plan)
{
    if (plan.Empty()) {
        return false;
    }
    Piece& piece = session.piece;
    // Kept as a copy because growing changes the header's value, and the transaction needs the old
    // one for Undo.
    const int capacity = piece.header.itemsPerTrack;
    for (const auto& [track, count] : CountsAfter(piece, plan)) {
        // A count equal to the capacity still has to grow it, and one growth may not be enough, so
        // the header is read again each time.
        while (count >= piece.header.itemsPerTrack) {
            if (!GrowCapacity(piece, track, ui, session.changedFlag)) {
                return false;
            }
        }
    }
    EditTransaction transaction(session, ui, plan.description);
    if (piece.header.itemsPerTrack != capacity) {
        transaction.NoteCapacityGrown(capacity);
    }
    for (TrackSplice& splice : plan.splices) {
        transaction.Splice(std::move(splice));
    }
    return transaction.Commit(CompiledUpdate::RecompileTracks);
}

}  // namespace sorvanta
