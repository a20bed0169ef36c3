/*
 * Copies a bar range of one track onto the selected tracks. PlanVerticalCopy locates the range
 * once, on the source track, and PlanCopyOfRange is then called for each destination with the same
 * plan to add to. VerticalCopy opens the source, commits that plan as a whole and resets the
 * status line whether or not anything changed.
 */
#include "edits/VerticalCopy.h"

#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/CopySource.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "model/Piece.h"

namespace sorvanta {

EditPlan PlanVerticalCopy(const Piece& piece, PassageSource& source, const VerticalCopyParams& params,
                          UserInterface& ui)
{
    EditPlan plan{VerticalCopyName, {}};
    const CopySectionParams& copy = params.copy;
    // A copy, so that forcing the mode and repeat number leaves the caller's parameters alone.
    PassageSelection passage = copy.passage;
    passage.mode = PassageMode::ByBar;
    passage.repeatNumber = 1;
    // The bar range is located on the source track alone.
    std::string sourceSelection(copy.trackSelection.size(), '0');
    if (params.sourceTrack < 1 || params.sourceTrack > static_cast<int>(sourceSelection.size())) {
        return plan;
    }
    sourceSelection[static_cast<std::size_t>(params.sourceTrack - 1)] = '1';
    const auto ranges = LocatePassage(source, passage, sourceSelection, ui);
    if (!ranges || ranges->empty()) {
        return plan;
    }
    const PassageRange& range = ranges->front();
    // Stops at the shorter of the two: 16 selection characters on a piece of 8 tracks visit tracks
    // 1 to 8.
    for (int t = 1; t <= static_cast<int>(copy.trackSelection.size()) && t <= piece.TrackCount(); ++t) {
        if (copy.trackSelection[static_cast<std::size_t>(t - 1)] != '1') {
            continue;
        }
        if (!PlanCopyOfRange(piece, source, range, t, copy, plan, ui)) {
            break;
        }
    }
    return plan;
}

bool VerticalCopy(Session& session, UserInterface& ui, const VerticalCopyParams& params)
{
    ShowProgress(ui, CopyInProgress);
    auto source = CopySource(session, params.copy.sourceTitle, ui);
    // Without a source the right side is not evaluated, so the empty source is never dereferenced.
    const bool changed = source && CommitEditPlan(session, ui, PlanVerticalCopy(session.piece, *source, params, ui));
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
