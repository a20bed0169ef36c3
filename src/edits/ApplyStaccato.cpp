/*
 * Splits the notes of a passage into a shortened note and a rest, first as a plan that leaves the
 * piece alone, then as one committed edit. The planning step walks each located range, tests each
 * item against the reverse edit and gathers one splice for a range that changes. An obstacle on a
 * later track discards the splices already gathered, so the edit covers the whole passage or
 * nothing. CommitEditPlan takes an empty plan as no edit, which is how a refusal reaches the
 * caller as false.
 */
#include "edits/ApplyStaccato.h"

#include <algorithm>
#include <optional>

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"
#include "storage/TableMessages.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

TrackRecord StaccatoRest(const TrackRecord& note, const std::string& value)
{
    return {"R", "0", value, "0", "0", note.bar};
}

void ShowNotReversible(UserInterface& ui, int track, int item, const std::string& why)
{
    ui.ShowMessage("Item " + std::to_string(item) + " on Track " + std::to_string(track) + " (" + why +
                       ") could not be restored by Reverse Staccato. Nothing has been changed.",
                   ApplyStaccatoCaption, MessageIcon::Exclamation);
}

// Why Reverse Staccato would not give item i back after the edit (i from
// 0 in records, item numbers from 1), or nothing.
std::optional<std::string> NotReversible(const std::vector<TrackRecord>& records, int count, int i,
                                         const std::optional<StaccatoSplit>& split)
{
    const TrackRecord& item = records[static_cast<std::size_t>(i)];
    if (split) {
        // Joins the two new values again and compares the result with the original. No joined
        // value, or a different one, means the note could not be restored.
        const auto joined = JoinedStaccatoValue(split->note, split->rest);
        if (!joined || *joined != item.noteValue) {
            return item.noteValue + " shortened to " + split->note;
        }
        return std::nullopt;
    }
    // An item left as it was keeps its neighbour: Reverse Staccato must
    // not join it with a rest that follows.
    if (i + 1 >= count || !JoinableNote(item)) {
        return std::nullopt;
    }
    // The neighbour may lie beyond the end of the passage, because the test above is against the
    // track's item count and not the range's last item.
    const TrackRecord& next = records[static_cast<std::size_t>(i + 1)];
    if (IsRestItem(next) && JoinedStaccatoValue(item.noteValue, next.noteValue)) {
        return item.noteValue + " followed by a rest";
    }
    return std::nullopt;
}

}  // namespace

EditPlan PlanApplyStaccato(const Piece& piece, PassageSource& source, const StaccatoParams& params,
                           UserInterface& ui)
{
    EditPlan plan{ApplyStaccatoCaption, {}};
    const auto ranges = LocatePassage(source, params.passage, params.trackSelection, ui);
    if (!ranges) {
        return plan;
    }
    // The smaller of two limits: a track holds at most itemsPerTrack - 1 items, and never more
    // than the piece's own capacity.
    const int most = std::min(piece.header.itemsPerTrack - 1, piece.Capacity());
    for (const PassageRange& range : *ranges) {
        const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(range.track, ui);
        if (records == nullptr) {
            return {ApplyStaccatoCaption, {}};
        }
        // The count in memory and the records read for the track may differ; the smaller one keeps
        // every index below valid in both.
        const int count = std::min(piece.itemCount[range.track], static_cast<int>(records->size()));
        const int last = std::min(range.last, count);
        TrackSplice splice{range.track, range.first, 0, {}};
        bool changed = false;
        for (int i = range.first - 1; i < last; ++i) {
            const TrackRecord& item = (*records)[static_cast<std::size_t>(i)];
            const auto split = SplitForStaccato(item, params.proportion);
            if (const auto why = NotReversible(*records, count, i, split)) {
                ShowNotReversible(ui, range.track, i + 1, *why);
                return {ApplyStaccatoCaption, {}};
            }
            // Unchanged items are counted as removed and inserted again, so that one splice
            // replaces an unbroken run. Three items of which two are split give removed 3 and
            // inserted 5.
            ++splice.removed;
            if (!split) {
                splice.inserted.push_back(item);
                continue;
            }
            TrackRecord note = item;
            note.noteValue = split->note;
            splice.inserted.push_back(std::move(note));
            // Built from item, which still refers to the source record; only the copy in note has
            // been moved away.
            splice.inserted.push_back(StaccatoRest(item, split->rest));
            changed = true;
        }
        // A range in which no item was split adds no splice, so its track is not rewritten.
        if (!changed) {
            continue;
        }
        // The track's length after the edit: 100 items with 3 removed and 5 inserted make 102,
        // which fits when most is 102 and is refused when it is 101.
        if (count - splice.removed + static_cast<int>(splice.inserted.size()) > most) {
            ShowCapacityMessage(ui, range.track);
            return {ApplyStaccatoCaption, {}};
        }
        plan.splices.push_back(std::move(splice));
    }
    return plan;
}

bool ApplyStaccato(Session& session, UserInterface& ui, const StaccatoParams& params)
{
    ShowProgress(ui, UpdatingStaccato);
    auto source =
        OpenPiecePassageSource(session, ui);
    const bool changed = CommitEditPlan(session, ui, PlanApplyStaccato(session.piece, source, params, ui));
    // Runs after a refusal as well, so the progress text does not stay behind when nothing was
    // changed.
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
