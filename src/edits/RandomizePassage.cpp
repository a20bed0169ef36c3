/*
 * Writes random values into the dynamics of the notes or tempo items of a passage.
 * RandomizePassage prepares the seed, generator, clamp and source; PlanRandomize locates the
 * ranges, chooses the items and gathers the new records in a plan; CommitEditPlan then receives
 * that plan. Values are drawn in ascending item order, so changing the loops or the choice of
 * items changes what a given seed produces.
 */
#include "edits/RandomizePassage.h"

#include <vector>

#include "edits/OpenPiecePassageSource.h"
#include "commands/ResetStatusLine.h"
#include "commands/Session.h"
#include "edits/CommitEditPlan.h"
#include "edits/EditDynamics.h"
#include "edits/ItemsInPlace.h"
#include "edits/LocatePassage.h"
#include "edits/PassageRandom.h"
#include "edits/PassageSource.h"
#include "edits/ValueLimits.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

bool IsRandomized(const Piece& piece, int track, int item, RandomMode mode)
{
    // A tempo item is known by its key, and its speed is written to the same dynamics field that a
    // note uses.
    return mode == RandomMode::Dynamics ? IsSoundingNote(piece, track, item)
                                        : piece.Item(track, item).key == keys::Tempo;
}

}  // namespace

// Track 2 of 4 gives "0100"; a track outside the piece gives a string without any '1'.
std::string OneTrackSelection(int trackCount, int track)
{
    std::string selection(static_cast<std::size_t>(trackCount < 0 ? 0 : trackCount), '0');
    if (track >= 1 && track <= trackCount) {
        selection[static_cast<std::size_t>(track - 1)] = '1';
    }
    return selection;
}

std::string RandomizedWithSeed(std::uint32_t seed) { return "Randomized with seed " + std::to_string(seed); }

EditPlan PlanRandomize(const Piece& piece, PassageSource& source, const RandomizeParams& params,
                       PassageRandom& random, ValueClamp& clamp, UserInterface& ui)
{
    EditPlan plan{RandomizeName, {}};
    const auto ranges = LocatePassage(source, params.passage, OneTrackSelection(piece.TrackCount(), params.track), ui);
    if (!ranges) {
        return plan;
    }
    for (const PassageRange& range : *ranges) {
        // The items are chosen from the compiled piece before the records are asked for, so a
        // range with nothing to change causes no file read.
        std::vector<int> chosen;
        for (int i = range.first; i <= range.last; ++i) {
            if (IsRandomized(piece, range.track, i, params.mode)) {
                chosen.push_back(i);
            }
        }
        if (chosen.empty()) {
            if (params.mode == RandomMode::Tempo) {
                ui.ShowMessage(NoTempoSeries, RandomizeTitle, MessageIcon::None);
            }
            continue;
        }
        const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(range.track, ui);
        if (records == nullptr) {
            // Dropping the splices gathered so far means a failed read leaves an empty plan, not a
            // partly finished one.
            plan.splices.clear();
            return plan;
        }
        ItemsInPlace items(range.track, *records);
        for (const int item : chosen) {
            // One draw is spent per chosen item; skipped items use none.
            const int value = random.Next(params.lower, params.upper);
            items.Item(item).dynamics =
                std::to_string(params.mode == RandomMode::Tempo ? clamp.Hold(value) : value);
        }
        items.AddTo(plan);
    }
    return plan;
}

bool RandomizePassage(Session& session, UserInterface& ui, const RandomizeParams& params)
{
    ShowProgress(ui, Randomizing);
    session.currentTrack = params.track;
    session.trackSelection = OneTrackSelection(session.piece.TrackCount(), params.track);
    // Kept in a variable so that the status text can name the seed actually used, which can then
    // be typed in to repeat the result.
    const std::uint32_t seed = params.seed.value_or(FreshSeed());
    PassageRandom random(seed);
    ValueClamp clamp(params.mode == RandomMode::Tempo ? tempoLimits : velocityLimits);
    PassageSource source = OpenPiecePassageSource(session, ui);
    const bool changed =
        CommitEditPlan(session, ui, PlanRandomize(session.piece, source, params, random, clamp, ui));
    ResetStatusLine(ui);
    if (changed) {
        // Asked after planning, once the speeds have passed through Hold.
        const std::string held = clamp.Note();
        ui.SetStatus(1, RandomizedWithSeed(seed) + (held.empty() ? "" : "; " + held));
    }
    return changed;
}

}  // namespace sorvanta
