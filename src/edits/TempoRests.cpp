/*
 * Replaces a range of bars on the tempo track with an even grid of rests. Planning locates the
 * bars, builds the grid and joins the two in one splice, while the entry function prepares the
 * session and commits the plan. A plan without splices means there is nothing to change.
 */
#include "edits/TempoRests.h"

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitLengtheningPlan.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "edits/RandomizePassage.h"
#include "edits/TempoSeries.h"
#include "model/NoteTokens.h"

namespace sorvanta {

std::vector<TrackRecord> TempoGridRests(const TempoRestsParams& params)
{
    std::vector<TrackRecord> rests;
    // These tests also keep the product given to reserve positive before it is cast to an unsigned
    // type. Bars 5 to 8 with 4 rests each reserve (8 - 5 + 1) * 4 = 16.
    if (params.restsPerBar < 1 || params.toBar < params.fromBar) {
        return rests;
    }
    rests.reserve(static_cast<std::size_t>(params.toBar - params.fromBar + 1) *
                  static_cast<std::size_t>(params.restsPerBar));
    for (int bar = params.fromBar; bar <= params.toBar; ++bar) {
        for (int k = 0; k < params.restsPerBar; ++k) {
            rests.push_back({TokenRest, "0", params.restValue, "0", "0", std::to_string(bar)});
        }
    }
    return rests;
}

EditPlan PlanTempoRests(PassageSource& source, int trackCount, const TempoRestsParams& params, UserInterface& ui)
{
    EditPlan plan{TempoRestsName, {}};
    PassageSelection bars;
    bars.rangeFrom = params.fromBar;
    bars.rangeTo = params.toBar;
    const auto ranges = LocatePassage(source, bars, OneTrackSelection(trackCount, tempoTrack), ui);
    if (!ranges || ranges->empty()) {
        return plan;
    }
    std::vector<TrackRecord> rests = TempoGridRests(params);
    if (rests.empty()) {
        return plan;  // no grid: the bars are not taken away for nothing
    }
    const PassageRange& range = ranges->front();
    // The number of items taken out and put in may differ: 6 old items replaced by 16 rests
    // lengthen the track by 10.
    plan.splices.push_back({tempoTrack, range.first, range.Count(), std::move(rests)});
    return plan;
}

bool SetUpTempoRests(Session& session, UserInterface& ui, const TempoRestsParams& params)
{
    session.currentMenu = "mnuEdtCC";
    session.trackSelection = OneTrackSelection(session.piece.TrackCount(), tempoTrack);
    ShowProgress(ui, SettingUpRests);
    PassageSource source = OpenPiecePassageSource(session, ui);
    const bool changed =
        CommitLengtheningPlan(session, ui, PlanTempoRests(source, session.piece.TrackCount(), params, ui));
    // Runs whether or not the piece changed, so the progress text does not outlast the command.
    ResetStatusLine(ui);
    return changed;
}

}  // namespace sorvanta
