/*
 * Turns shortened notes and the rests behind them back into single longer notes. The planner
 * locates the passage, walks each range for pairs of note and rest, and records one splice for a
 * range in which at least one pair was joined. The arithmetic on note values lives in
 * JoinedStaccatoValue, which may refuse a pair; such a pair stays as it is. The plan is complete
 * before it is handed over to be committed.
 */
#include "edits/ReverseStaccato.h"

#include <algorithm>

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"
#include "storage/TrackFile.h"

namespace sorvanta {

void ShowReverseStaccatoWarning(UserInterface& ui)
{
    ui.ShowMessage(ReverseStaccatoWarning, ReverseStaccatoCaption, MessageIcon::Exclamation);
}

std::vector<TrackRecord> JoinStaccatoPairs(const std::vector<TrackRecord>& items, int first, int inRange,
                                           int count, int& consumed)
{
    std::vector<TrackRecord> joined;
    joined.reserve(static_cast<std::size_t>(inRange));
    const int end = first - 1 + inRange;  // index after the range's last item
    int i = first - 1;
    while (i < end) {
        const TrackRecord& item = items[static_cast<std::size_t>(i)];
        // The bound is count, not end, so that the last note of the range can reach a rest just
        // outside it. With first 3 and inRange 2, a note at item 4 may take the rest at item 5,
        // and consumed becomes 3.
        if (i + 1 < count && JoinableNote(item) && IsRestItem(items[static_cast<std::size_t>(i + 1)])) {
            if (auto value = JoinedStaccatoValue(item.noteValue, items[static_cast<std::size_t>(i + 1)].noteValue)) {
                TrackRecord note = item;
                note.noteValue = std::move(*value);
                joined.push_back(std::move(note));
                i += 2;
                continue;
            }
        }
        joined.push_back(item);
        ++i;
    }
    // Measured from where the walk stopped, so it is inRange, or one more when the last join
    // reached past the range.
    consumed = i - (first - 1);
    return joined;
}

EditPlan PlanReverseStaccato(const Piece& piece, PassageSource& source, const StaccatoParams& params,
                             UserInterface& ui)
{
    EditPlan plan{ReverseStaccatoCaption, {}};
    const auto ranges = LocatePassage(source, params.passage, params.trackSelection, ui);
    if (!ranges) {
        return plan;
    }
    for (const PassageRange& range : *ranges) {
        const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(range.track, ui);
        if (records == nullptr) {
            // A track that cannot be read drops the splices already planned for other tracks, so
            // no partial edit results.
            return {ReverseStaccatoCaption, {}};
        }
        const int count = std::min(piece.itemCount[range.track], static_cast<int>(records->size()));
        // The range is cut to the items that both the piece and the records have; a range starting
        // beyond them gives zero or less and is skipped.
        const int inRange = std::min(range.last, count) - range.first + 1;
        if (inRange <= 0) {
            continue;
        }
        int consumed = 0;
        auto joined = JoinStaccatoPairs(*records, range.first, inRange, count, consumed);
        // Each join turns two items into one, so equal counts mean that nothing was joined.
        if (static_cast<int>(joined.size()) != consumed) {
            plan.splices.push_back({range.track, range.first, consumed, std::move(joined)});
        }
    }
    return plan;
}

bool ReverseStaccato(Session& session, UserInterface& ui, const StaccatoParams& params)
{
    ShowProgress(ui, ReversingStaccato);
    auto source =
        OpenPiecePassageSource(session, ui);
    const bool changed = CommitEditPlan(session, ui, PlanReverseStaccato(session.piece, source, params, ui));
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
