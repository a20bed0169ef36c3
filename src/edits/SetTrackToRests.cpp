/*
 * Silences a track by renaming its sounding notes to rests while their lengths stay, so the timing
 * does not move. The planner needs both views of an item, the record for its name and the compiled
 * item for its ticks, and yields at most one splice. After a successful commit the same stretch of
 * compiled items is silenced directly, which keeps both views in step without recompiling.
 */
#include "edits/SetTrackToRests.h"

#include <algorithm>

#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/EditTransaction.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// The name is trimmed before it is compared, so padding does not hide a rest or a control item.
// The ticks come from the compiled item, so record and item must have the same number.
bool BecomesRest(const TrackRecord& record, const CompiledItem& item)
{
    const std::string_view name = TrimBlanks(record.noteName);
    return name != "R" && name.size() != 5 && item.ticks != 0;
}

}  // namespace

std::string SettingTrackToRests(int track) { return "Setting track " + std::to_string(track) + " to all rests..."; }

EditPlan PlanSetTrackToRests(const Piece& piece, int track, const std::vector<TrackRecord>& records)
{
    EditPlan plan{SetTrackToRestsCaption, {}};
    const int count = std::min(piece.itemCount[track], static_cast<int>(records.size()));
    int first = 0;
    int last = 0;
    for (int i = 1; i <= count; ++i) {
        if (BecomesRest(records[static_cast<std::size_t>(i - 1)], piece.Item(track, i))) {
            first = first == 0 ? i : first;
            last = i;
        }
    }
    if (first == 0) {
        return plan;
    }
    // One stretch rewritten in place, from the first note to the last.
    TrackSplice splice{track, first, last - first + 1, {}};
    // The stretch is copied whole, including items that stay. For a note, a rest, a note and a
    // rest, first is 1 and last is 3, and the rest between is written back unchanged.
    splice.inserted.assign(records.begin() + (first - 1), records.begin() + last);
    for (int i = first; i <= last; ++i) {
        TrackRecord& record = splice.inserted[static_cast<std::size_t>(i - first)];
        // Tested again because the stretch may hold rests, control items or items without length
        // between the notes.
        if (BecomesRest(record, piece.Item(track, i))) {
            record.noteName = "R";
        }
    }
    plan.splices.push_back(std::move(splice));
    return plan;
}

bool SetTrackToRests(Session& session, UserInterface& ui, int track)
{
    ShowProgress(ui, SettingTrackToRests(track));
    const PiecePaths paths = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title);
    std::vector<TrackRecord> records;
    bool changed = false;
    if (const TrackFileResult read = ReadTrackFile(paths.TrackFile(track), records); !read.Ok()) {
        ShowTrackFileProblem(ui, read);
    } else if (const EditPlan plan = PlanSetTrackToRests(session.piece, track, records); !plan.Empty()) {
        // A plan that is not empty holds exactly one splice here.
        const TrackSplice& splice = plan.splices.front();
        EditTransaction edit(session, ui, plan.description);
        edit.Replace(track, splice.first, splice.inserted);
        changed = edit.Commit(CompiledUpdate::MoveWithRecords);
        if (changed) {
            for (int i = splice.first; i < splice.first + splice.removed; ++i) {
                // The inserted records tell which items are rests now. One that was already "R"
                // within the stretch is set to zero as well.
                if (splice.inserted[static_cast<std::size_t>(i - splice.first)].noteName == "R") {
                    session.piece.Item(track, i).key = 0;
                    session.piece.Item(track, i).value = 0;
                }
            }
        }
    }
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
