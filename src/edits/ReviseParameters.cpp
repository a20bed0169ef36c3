/*
 * Overwrites the chosen fields of the items in a passage and leaves the other fields as they were.
 * The planner locates the ranges, changes items through ItemsInPlace and lets that add its result
 * to the plan, which is then committed as one edit. Fields without a replacement are empty
 * optionals, and a failed read leaves an empty plan.
 */
#include "edits/ReviseParameters.h"

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/ItemsInPlace.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "model/NoteTokens.h"

namespace sorvanta {

namespace {

// Control items are recognised by the length of the name alone, which is compared as stored,
// without trimming blanks.
bool IsControlOrEnd(const TrackRecord& record)
{
    return record.noteName.size() == 5 || record.noteName == TokenEnd;
}

}  // namespace

EditPlan PlanReviseParameters(PassageSource& source, const ReviseParametersParams& params, UserInterface& ui)
{
    EditPlan plan{ReviseParametersName, {}};
    // With no replacement chosen there is nothing to do, so the passage is not even located and no
    // message about it can appear.
    if (!params.noteName && !params.octave && !params.noteValue) {
        return plan;
    }
    const auto ranges = LocatePassage(source, params.passage, params.trackSelection, ui);
    if (!ranges) {
        return plan;
    }
    for (const PassageRange& range : *ranges) {
        const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(range.track, ui);
        if (records == nullptr) {
            // Tracks revised before the failed read are dropped too, so the edit covers all ranges
            // or none.
            plan.splices.clear();
            return plan;
        }
        ItemsInPlace items(range.track, *records);
        for (int i = range.first; i <= range.last && i <= static_cast<int>(records->size()); ++i) {
            const TrackRecord& old = (*records)[static_cast<std::size_t>(i - 1)];
            if (IsControlOrEnd(old)) {
                continue;
            }
            // Taken from the old record before the name is replaced. If the new name is itself a
            // rest, a former note still receives the new octave.
            const bool rest = old.noteName == TokenRest;
            TrackRecord& record = items.Item(i);
            if (params.noteName && !rest) {
                record.noteName = *params.noteName;
            }
            if (params.octave && !rest) {
                record.octave = *params.octave;
            }
            if (params.noteValue) {
                record.noteValue = *params.noteValue;
            }
        }
        items.AddTo(plan);
    }
    return plan;
}

bool ReviseParameters(Session& session, UserInterface& ui, const ReviseParametersParams& params)
{
    ShowProgress(ui, UpdatingParameters);
    PassageSource source = OpenPiecePassageSource(session, ui);
    const bool changed = CommitEditPlan(session, ui, PlanReviseParameters(source, params, ui));
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
