/*
 * Replaces a range of bars on the selected tracks with two notes that take turns.
 * SetUpTwoNotePattern opens the passage source, has PlanTwoNotePattern work out a splice for each
 * track with room, and hands the plan to CommitEditPlan. Planning sees the piece as const, so a
 * track without room is passed over before anything is written. The items are the same for every
 * track, so one built pattern is copied into each splice.
 */
#include "edits/TwoNotePattern.h"

#include <algorithm>

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSelection.h"
#include "edits/PassageSource.h"
#include "model/Piece.h"
#include "model/TrackRoles.h"
#include "storage/TableMessages.h"

namespace sorvanta {

std::string PatternTrackSelection(const std::string& trackSelection)
{
    std::string selection = trackSelection;
    for (const int track : {tempoTrack, sostenutoTrack, softTrack, sustainTrack}) {
        // Track 1 is at index 0. A selection shorter than the track number has no character to
        // clear, and the check keeps the write inside the string.
        if (track <= static_cast<int>(selection.size())) {
            selection[static_cast<std::size_t>(track - 1)] = '0';
        }
    }
    return selection;
}

std::vector<TrackRecord> TwoNotePatternItems(const TwoNotePatternParams& params)
{
    std::vector<TrackRecord> items;
    // Must come before the reservation: a negative count cast to size_t would ask for an enormous
    // one.
    if (params.notesPerBar < 1 || params.toBar < params.fromBar) {
        return items;
    }
    items.reserve(static_cast<std::size_t>(params.notesPerBar) *
                  static_cast<std::size_t>(params.toBar - params.fromBar + 1));
    for (int bar = params.fromBar; bar <= params.toBar; ++bar) {
        const std::string barText = std::to_string(bar);
        for (int k = 0; k < params.notesPerBar; ++k) {
            // k starts again at 0 in each bar, so with 3 notes per bar the turns are 1 2 1, 1 2 1,
            // and note 1 sounds twice running across the bar line.
            const bool first = k % 2 == 0;
            items.push_back({first ? params.noteName1 : params.noteName2, first ? params.octave1 : params.octave2,
                             params.noteValue, "0", "64", barText});
        }
    }
    return items;
}

EditPlan PlanTwoNotePattern(const Piece& piece, PassageSource& source, const TwoNotePatternParams& params,
                            UserInterface& ui)
{
    EditPlan plan{TwoNotePatternCaption, {}};
    PassageSelection passage;
    passage.rangeFrom = params.fromBar;
    passage.rangeTo = params.toBar;
    const auto ranges = LocatePassage(source, passage, PatternTrackSelection(params.trackSelection), ui);
    if (!ranges || params.notesPerBar < 1) {
        return plan;
    }
    // The cast makes the product 64 bits wide, so a large count times many bars does not overflow
    // an int.
    const long long patternLength =
        static_cast<long long>(params.notesPerBar) * (params.toBar - params.fromBar + 1);
    const long long most = std::min(piece.header.itemsPerTrack - 1, piece.Capacity());
    std::vector<TrackRecord> pattern;
    for (const PassageRange& range : *ranges) {
        // The room is measured with the bars already gone, but nothing goes
        // before the pattern is known to fit.
        if (piece.itemCount[range.track] - range.Count() + patternLength > most) {
            ShowCapacityMessage(ui, range.track);
            continue;
        }
        // Built for the first track that has room and reused for the later ones; if no track has
        // room it is not built at all.
        if (pattern.empty()) {
            pattern = TwoNotePatternItems(params);
        }
        plan.splices.push_back({range.track, range.first, range.Count(), pattern});
    }
    return plan;
}

bool SetUpTwoNotePattern(Session& session, UserInterface& ui, const TwoNotePatternParams& params)
{
    ShowProgress(ui, SettingUpTwoNotePattern);
    auto source =
        OpenPiecePassageSource(session, ui);
    const bool changed = CommitEditPlan(session, ui, PlanTwoNotePattern(session.piece, source, params, ui));
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
