/*
 * Plans a copy of a run of items as a single splice and commits it. PlanCopyItems leaves the piece
 * untouched and returns an empty plan when the source cannot be read, an item does not fit its
 * field or there is nothing to copy. CopyItems chooses the source first and reports how many items
 * went in.
 */
#include "edits/CopyItems.h"

#include <algorithm>
#include <utility>

#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/CopySource.h"
#include "edits/PassageSource.h"
#include "model/Piece.h"
#include "storage/TrackFile.h"

namespace sorvanta {

EditPlan PlanCopyItems(const Piece& piece, PassageSource& source, const CopyItemsParams& params, UserInterface& ui)
{
    EditPlan plan{CopyItemsName, {}};
    int available = 0;
    if (const TrackFileResult read = source.ItemCount(params.sourceTrack, available); !read.Ok()) {
        ShowTrackFileProblem(ui, read);
        return plan;
    }
    TrackFileResult read;
    const std::string* records = source.RecordBytes(params.sourceTrack, read);
    if (records == nullptr) {
        ShowTrackFileProblem(ui, read);
        return plan;
    }
    // Only the items before the track's end are copied.
    const std::size_t items = std::min(records->size(), static_cast<std::size_t>(available) * trackRecordSize);
    // The view points into records owned by source, so source must outlive it. With 10 items
    // available it covers at most 270 bytes. The title stays empty for the open piece so that
    // messages name only the track.
    const CopySourceTrack from{std::string_view(*records).substr(0, items),
                               params.sourceTrack, source.IsOpenPiece() ? "" : params.sourceTitle};
    const CopyRules rules{params.transposition, params.copyBarNumbers, params.copyBarNumbers ? params.offset : 0};
    auto copied = CopiedRecords(from, params.fromItem, params.count, rules, params.track, ui);
    if (!copied || copied->empty()) {
        return plan;
    }
    plan.splices.push_back(PlaceCopy(piece, params.track, params.mode, params.position, std::move(*copied), ui));
    return plan;
}

int CopyItems(Session& session, UserInterface& ui, const CopyItemsParams& params)
{
    auto source = CopySource(session, params.sourceTitle, ui);
    if (!source) {
        return 0;
    }
    EditPlan plan = PlanCopyItems(session.piece, *source, params, ui);
    // Counted before the plan is moved into the commit, and after PlaceCopy has cut off what the
    // track cannot hold.
    const int copied = plan.Empty() ? 0 : plan.splices.front().InsertedCount();
    return CommitEditPlan(session, ui, std::move(plan)) ? copied : 0;
}

}  // namespace sorvanta
