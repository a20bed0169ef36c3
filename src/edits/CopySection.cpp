/*
 * Copies a passage given by bars from each selected track onto the same track of the open piece,
 * all as one edit. PlanCopySection locates the ranges and hands them one by one to
 * PlanCopyOfRange, which adds a splice to the shared plan or stops the loop. CopySection wraps
 * this with the choice of source, the commit and the status line.
 */
#include "edits/CopySection.h"

#include <optional>

#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/BarMessages.h"
#include "edits/CommitEditPlan.h"
#include "edits/CopySource.h"
#include "edits/FindBar.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "model/Piece.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// The item the copy goes to on a destination track; nothing after Find
// Bar's message when At Bar is not on it.
std::optional<int> CopyDestination(const Piece& piece, int track, CopyMode mode, int atBar, UserInterface& ui)
{
    // A track with 8 items gives 9, the place just after its last item, and At Bar is not looked
    // at.
    if (mode == CopyMode::Add) {
        return piece.itemCount[track] + 1;
    }
    const auto found = FindBar(piece, track, 1, atBar);
    if (!found) {
        ShowFindBarNotFound(ui, atBar, track);
    }
    return found;
}

}  // namespace

bool PlanCopyOfRange(const Piece& piece, PassageSource& source, const PassageRange& range, int destinationTrack,
                     const CopySectionParams& params, EditPlan& plan, UserInterface& ui)
{
    // The destination is settled before the source is read, so a missing At Bar ends the edit with
    // the splices of earlier tracks still in the plan.
    const auto position = CopyDestination(piece, destinationTrack, params.mode, params.atBar, ui);
    if (!position) {
        return false;
    }
    TrackFileResult read;
    const std::string* records = source.RecordBytes(range.track, read);
    if (records == nullptr) {
        ShowTrackFileProblem(ui, read);
        return false;
    }
    // Bar numbers are kept here, so with an offset of 10 an item from bar 5 arrives in bar 15.
    const CopyRules rules{params.transposition, true, params.barOffset};
    const CopySourceTrack from{*records, range.track, source.IsOpenPiece() ? "" : params.sourceTitle};
    auto copied = CopiedRecords(from, range.first, range.Count(), rules, destinationTrack, ui);
    if (!copied) {
        plan.splices.clear();  // nothing of the edit is written
        return false;
    }
    if (copied->empty()) {
        // An empty copy is no failure: true lets the loop go on to the next track.
        return true;
    }
    plan.splices.push_back(PlaceCopy(piece, destinationTrack, params.mode, *position, std::move(*copied), ui));
    return true;
}

EditPlan PlanCopySection(const Piece& piece, PassageSource& source, const CopySectionParams& params,
                         UserInterface& ui)
{
    EditPlan plan{CopySectionName, {}};
    PassageSelection passage = params.passage;
    // Overrides whatever mode and repeat number the caller's selection carries.
    passage.mode = PassageMode::ByBar;
    passage.repeatNumber = 1;
    const auto ranges = LocatePassage(source, passage, params.trackSelection, ui);
    if (!ranges) {
        return plan;
    }
    for (const PassageRange& range : *ranges) {
        if (!PlanCopyOfRange(piece, source, range, range.track, params, plan, ui)) {
            break;
        }
    }
    return plan;
}

bool CopySection(Session& session, UserInterface& ui, const CopySectionParams& params)
{
    ShowProgress(ui, CopyInProgress);
    auto source = CopySource(session, params.sourceTitle, ui);
    // The source is dereferenced only when one was found. The status line is reset either way, so
    // the progress text does not stay behind.
    const bool changed = source && CommitEditPlan(session, ui, PlanCopySection(session.piece, *source, params, ui));
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
