/*
 * Gives the bars of each track numbers that never fall from one item to the next, and rewrites
 * only the stretch of items whose number changes. The track files are read first, then a plan of
 * splices is worked out from the compiled bars, then the records are replaced in one transaction.
 * The compiled bars follow only after the commit succeeds, from the same calculation that made the
 * plan. A read problem or a bar that is too high ends the work before any record is replaced.
 */
#include "edits/RenumberBars.h"

#include <algorithm>

#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/BarMessages.h"
#include "edits/EditTransaction.h"
#include "model/Piece.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// The bar field holds four characters.
constexpr int highestBar = 9999;

}  // namespace

// Adds up the steps between neighbouring old bars instead of keeping the bars themselves. Old bars
// 1, 1, 2, 4, 1, 2 step by 1, 0, 1, 2, then a drop that counts as 1, then 1, giving 1, 1, 2, 4, 5,
// 6. The sum starts from 0, so a track that begins at bar 3 still begins at 3.
std::vector<int> RenumberedBars(const Piece& piece, int track)
{
    const int count = piece.itemCount[track];
    std::vector<int> bars(static_cast<std::size_t>(count) + 1, 0);
    int previous = 0;
    int bar = 0;
    for (int i = 1; i <= count; ++i) {
        const int old = piece.Item(track, i).bar;
        bar += old >= previous ? old - previous : 1;
        previous = old;
        bars[static_cast<std::size_t>(i)] = bar;
    }
    return bars;
}

EditPlan PlanRenumberBars(const Piece& piece, const std::vector<std::vector<TrackRecord>>& records,
                          UserInterface& ui)
{
    EditPlan plan{RenumberBarsCaption, {}};
    for (int t = 1; t <= piece.TrackCount() && t < static_cast<int>(records.size()); ++t) {
        const std::vector<int> bars = RenumberedBars(piece, t);
        const int count = std::min(piece.itemCount[t], static_cast<int>(records[static_cast<std::size_t>(t)].size()));
        int first = 0;
        int last = 0;
        for (int i = 1; i <= count; ++i) {
            const int bar = bars[static_cast<std::size_t>(i)];
            // One bar past the limit gives up the whole plan, splices of earlier tracks included,
            // so the piece is never renumbered in part.
            if (bar > highestBar) {
                ShowBarInvalid(ui, bar, t);
                return {RenumberBarsCaption, {}};
            }
            if (bar != piece.Item(t, i).bar) {
                first = first == 0 ? i : first;
                last = i;
            }
        }
        if (first == 0) {
            continue;
        }
        const std::vector<TrackRecord>& track = records[static_cast<std::size_t>(t)];
        // Item numbers start at 1 and record indexes at 0: for first 5 and last 6 the splice
        // removes 2 items and copies indexes 4 and 5.
        TrackSplice splice{t, first, last - first + 1, {track.begin() + (first - 1), track.begin() + last}};
        for (int i = first; i <= last; ++i) {
            if (bars[static_cast<std::size_t>(i)] != piece.Item(t, i).bar) {
                splice.inserted[static_cast<std::size_t>(i - first)].bar = std::to_string(bars[static_cast<std::size_t>(i)]);
            }
        }
        plan.splices.push_back(std::move(splice));
    }
    return plan;
}

bool RenumberBars(Session& session, UserInterface& ui)
{
    ShowProgress(ui, RenumberingBars);
    Piece& piece = session.piece;
    const PiecePaths paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    std::vector<std::vector<TrackRecord>> records(static_cast<std::size_t>(piece.TrackCount()) + 1);
    for (int t = 1; t <= piece.TrackCount(); ++t) {
        // A track without items needs no file; its record list stays empty and the planner finds
        // nothing to change in it.
        if (piece.itemCount[t] == 0) {
            continue;
        }
        if (const TrackFileResult read = ReadTrackFile(paths.TrackFile(t), records[static_cast<std::size_t>(t)]);
            !read.Ok()) {
            ShowTrackFileProblem(ui, read);
            ResetStatusLine(ui);
            return false;
        }
    }
    const EditPlan plan = PlanRenumberBars(piece, records, ui);
    bool changed = false;
    if (!plan.Empty()) {
        EditTransaction edit(session, ui, plan.description);
        for (const TrackSplice& splice : plan.splices) {
            edit.Replace(splice.track, splice.first, splice.inserted);
        }
        changed = edit.Commit(CompiledUpdate::MoveWithRecords);
        // The compiled bars must still hold the old numbers up to here, because the plan compares
        // against them.
        if (changed) {
            for (const TrackSplice& splice : plan.splices) {
                // The whole list is worked out before the first bar is overwritten, since each new
                // number depends on the old bar before it.
                const std::vector<int> bars = RenumberedBars(piece, splice.track);
                for (int i = 1; i < static_cast<int>(bars.size()); ++i) {
                    piece.Item(splice.track, i).bar = static_cast<decltype(piece.Item(splice.track, i).bar)>(
                        bars[static_cast<std::size_t>(i)]);
                }
            }
        }
    }
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
