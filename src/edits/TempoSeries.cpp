/*
 * Writes a series of tempos over a passage of track 1, either by putting a new TEMPO item in front
 * of each rest or by changing the TEMPO items already there. Both ways take the speed from a
 * percentage or a ramp, pass it through the caller's clamp and store it as text in the item's
 * dynamics. Planning reads the piece and its records side by side without changing the piece; the
 * commit comes afterwards. The clamp lives in the entry function because its note is shown once
 * the commit has succeeded.
 */
#include "edits/TempoSeries.h"

#include <vector>

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitLengtheningPlan.h"
#include "edits/ItemsInPlace.h"
#include "edits/LinearRamp.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "edits/PercentChange.h"
#include "edits/RandomizePassage.h"
#include "edits/ValueLimits.h"
#include "model/LeadingNumber.h"
#include "model/NoteTokens.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

int KeyOf(const Piece& piece, int item) { return piece.Item(tempoTrack, item).key; }

// The speed a new item changed by a percentage starts from: the last TEMPO
// item before the range, else the piece's own tempo.
std::int64_t SpeedInForce(const Piece& piece, int before)
{
    // The scan runs backwards so that the nearest TEMPO item wins. Items are numbered from 1, so
    // with before = 1 the loop does not run and the header's tempo text is parsed and rounded
    // instead.
    for (int i = before - 1; i >= 1; --i) {
        if (KeyOf(piece, i) == keys::Tempo) {
            return piece.Item(tempoTrack, i).value;
        }
    }
    return RoundHalfEven(LeadingNumber(piece.header.tempo));
}

TrackRecord TempoItem(int speed, const std::string& bar)
{
    // The speed goes into the dynamics field, the same one PlanRevise overwrites.
    return {TokenTempo, "0", "q", "0", std::to_string(speed), bar};
}

void PlanInsert(const Piece& piece, const std::vector<TrackRecord>& records, const PassageRange& range,
                const TempoSeriesParams& params, ValueClamp& clamp, EditPlan& plan, UserInterface& ui)
{
    // This first pass checks the whole range before anything is built, so a single note among the
    // rests refuses the complete insert. It also counts the rests, because the ramp needs their
    // total before its first speed.
    int rests = 0;
    for (int i = range.first; i <= range.last; ++i) {
        const int key = KeyOf(piece, i);
        if (key != keys::Rest && key != keys::Meter) {
            ui.ShowMessage(OnlyBeforeRests, ContinuousControllerTitle, MessageIcon::Stop);
            return;
        }
        rests += key == keys::Rest ? 1 : 0;
    }
    if (rests == 0) {
        return;
    }
    // Taken once for the whole range: with a percentage, all new items get the same speed, worked
    // out from this value and not from the item inserted before.
    const std::int64_t inForce = SpeedInForce(piece, range.first);
    std::vector<TrackRecord> series;
    series.reserve(static_cast<std::size_t>(range.Count() + rests));
    int k = 0;
    for (int i = range.first; i <= range.last; ++i) {
        // Items count from 1 and records from 0, so item i is found at i - 1.
        const TrackRecord& record = records[static_cast<std::size_t>(i - 1)];
        if (KeyOf(piece, i) == keys::Rest) {
            const std::int64_t speed = params.percent ? ChangedByPercent(inForce, *params.percent)
                                                      : RampValue(params.fromValue, params.toValue, k, rests);
            series.push_back(TempoItem(clamp.Hold(speed), record.bar));
            // k advances on rests only, so a meter between two rests does not use up a step of the
            // ramp. Three rests get steps 0, 1 and 2 of 3.
            ++k;
        }
        series.push_back(record);
    }
    // The splice puts the old records back with the new items among them: 4 rests and 1 meter, 5
    // items in all, become 9.
    plan.splices.push_back({tempoTrack, range.first, range.Count(), std::move(series)});
}

void PlanRevise(const Piece& piece, const std::vector<TrackRecord>& records, const PassageRange& range,
                const TempoSeriesParams& params, ValueClamp& clamp, EditPlan& plan)
{
    // The TEMPO item in front of the range's first rest belongs to it.
    int first = range.first;
    // Item 1 has nothing in front of it. The item stepped back to is tested in the loop like the
    // others, so it is revised only if it really is a TEMPO item.
    if (first > 1 && KeyOf(piece, first) != keys::Tempo && KeyOf(piece, first) != keys::Meter) {
        --first;
    }
    // The items are collected before any speed is worked out, because the ramp needs to know how
    // many there are.
    std::vector<int> revised;
    for (int i = first; i <= range.last; ++i) {
        if (KeyOf(piece, i) == keys::Tempo) {
            revised.push_back(i);
            // Added to the loop's own step, this moves on by two: after a TEMPO item at 7, the
            // next one tested is 9.
            ++i;  // the item it stands in front of
        }
    }
    const int n = static_cast<int>(revised.size());
    ItemsInPlace items(tempoTrack, records);
    for (int k = 0; k < n; ++k) {
        const int item = revised[static_cast<std::size_t>(k)];
        // Here a percentage works on each item's own speed, unlike in an insert: 10 percent turns
        // 100 and 120 into 110 and 132.
        const std::int64_t speed = params.percent
                                       ? ChangedByPercent(piece.Item(tempoTrack, item).value, *params.percent)
                                       : RampValue(params.fromValue, params.toValue, k, n);
        items.Item(item).dynamics = std::to_string(clamp.Hold(speed));
    }
    items.AddTo(plan);
}

}  // namespace

EditPlan PlanTempoSeries(const Piece& piece, PassageSource& source, const TempoSeriesParams& params,
                         ValueClamp& clamp, UserInterface& ui)
{
    EditPlan plan{TempoSeriesName, {}};
    const auto ranges =
        LocatePassage(source, params.passage, OneTrackSelection(piece.TrackCount(), tempoTrack), ui);
    if (!ranges || ranges->empty()) {
        return plan;
    }
    const PassageRange& range = ranges->front();
    const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(tempoTrack, ui);
    if (records == nullptr) {
        return plan;
    }
    if (params.insertTempoItems) {
        PlanInsert(piece, *records, range, params, clamp, plan, ui);
    } else {
        PlanRevise(piece, *records, range, params, clamp, plan);
    }
    return plan;
}

bool SetUpTempoSeries(Session& session, UserInterface& ui, const TempoSeriesParams& params)
{
    session.currentMenu = "mnuEdtTempos";
    session.trackSelection = OneTrackSelection(session.piece.TrackCount(), tempoTrack);
    ShowProgress(ui, UpdatingTempos);
    PassageSource source = OpenPiecePassageSource(session, ui);
    ValueClamp clamp(tempoLimits);
    const bool changed = CommitLengtheningPlan(session, ui, PlanTempoSeries(session.piece, source, params, clamp, ui));
    ResetStatusLine(ui);
    if (changed) {
        // Set after the reset so that the reset cannot overwrite it, and only when the speeds were
        // really written.
        ui.SetStatus(1, clamp.Note());
    }
    return changed;
}

}  // namespace sorvanta
