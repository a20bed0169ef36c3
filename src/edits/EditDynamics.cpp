/*
 * Gives the notes of a passage new velocities, by percentage or along a ramp. EditDynamics creates
 * the source and a clamp, PlanEditDynamics finds the notes in the compiled piece and writes the
 * values into their records, and the plan is committed as one edit. The clamp is shared so that
 * its note can be shown afterwards.
 */
#include "edits/EditDynamics.h"

#include <vector>

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/ItemsInPlace.h"
#include "edits/LinearRamp.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "edits/PercentChange.h"
#include "edits/ValueLimits.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"

namespace sorvanta {

bool IsSoundingNote(const Piece& piece, int track, int item)
{
    const CompiledItem& compiled = piece.Item(track, item);
    return compiled.key >= 1 && compiled.key <= 127 && compiled.ticks != 0;
}

EditPlan PlanEditDynamics(const Piece& piece, PassageSource& source, const EditDynamicsParams& params,
                          ValueClamp& clamp, UserInterface& ui)
{
    EditPlan plan{EditDynamicsName, {}};
    const auto ranges = LocatePassage(source, params.passage, params.trackSelection, ui);
    if (!ranges) {
        return plan;
    }
    for (const PassageRange& range : *ranges) {
        // Collected before any value is set because the ramp needs the number of notes. With items
        // 5 to 9 and a rest at 7, the notes are 5, 6, 8 and 9, so n is 4 and item 8 is step 2.
        std::vector<int> notes;
        for (int i = range.first; i <= range.last; ++i) {
            if (IsSoundingNote(piece, range.track, i)) {
                notes.push_back(i);
            }
        }
        if (notes.empty()) {
            continue;
        }
        const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(range.track, ui);
        if (records == nullptr) {
            // Splices already planned for earlier tracks are dropped too, so the edit covers the
            // whole passage or nothing.
            plan.splices.clear();
            return plan;
        }
        ItemsInPlace items(range.track, *records);
        const int n = static_cast<int>(notes.size());
        for (int k = 0; k < n; ++k) {
            const int item = notes[static_cast<std::size_t>(k)];
            // A percentage starts from the note's compiled value, not from the text in its record;
            // the ramp ignores the old velocity.
            const std::int64_t value = params.percent
                                           ? ChangedByPercent(piece.Item(range.track, item).value, *params.percent)
                                           : RampValue(params.fromValue, params.toValue, k, n);
            items.Item(item).dynamics = std::to_string(clamp.Hold(value));
        }
        items.AddTo(plan);
    }
    return plan;
}

bool EditDynamics(Session& session, UserInterface& ui, const EditDynamicsParams& params)
{
    ShowProgress(ui, UpdatingDynamics);
    PassageSource source = OpenPiecePassageSource(session, ui);
    ValueClamp clamp(velocityLimits);
    const bool changed = CommitEditPlan(session, ui, PlanEditDynamics(session.piece, source, params, clamp, ui));
    ResetStatusLine(ui);
    // The note follows the status line reset and is shown only for an edit that went through.
    if (changed) {
        ui.SetStatus(1, clamp.Note());
    }
    return changed;
}

}  // namespace sorvanta
