/*
 * Decides whether the tracks of a piece last equally long, and prepares small corrections where
 * they nearly do. CompareTrackTicks picks a reference length, shows the totals and gives a
 * verdict; CheckBalance goes on only when that verdict asks for correction, testing each differing
 * track and recording its difference in the event lists. The totals in lists.trackTicks must be
 * filled in beforehand. The rule passed through every step settles the tolerance, its boundary and
 * whether the enable mask counts.
 */
#include "midi/CheckBalance.h"

#include <algorithm>
#include <vector>

#include "midi/EventLists.h"
#include "midi/MidiMessages.h"
#include "midi/SpreadCorrection.h"
#include "midi/TrackEnableMask.h"
#include "model/PieceHeader.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

bool HonoursMask(BalanceRule rule) { return rule != BalanceRule::MakeMidi; }

bool TakesPart(BalanceRule rule, const std::string& trackEnableMask, int track)
{
    return !HonoursMask(rule) || !IsTrackSuppressed(trackEnableMask, track);
}

// The boundary itself differs by rule. At 480 ppqn the tolerance is 480 / 32 = 15: MakeMidi
// refuses a difference of 15, while CheckTracks still accepts it and refuses 16.
bool Refuses(BalanceRule rule, std::int64_t difference, int tolerance)
{
    return rule == BalanceRule::MakeMidi ? difference >= tolerance : difference > tolerance;
}

void ReportOutOfBalance(UserInterface& ui)
{
    ui.ShowMessage(miditext::OutOfBalance, ProgramTitle, MessageIcon::None);
    ui.SetStatus(1, "");
}

}  // namespace

int BalanceTolerance(BalanceRule rule, const PieceHeader& header)
{
    if (rule != BalanceRule::MakeModifiedMidi) {
        return header.ppqn / 32;
    }
    // Summed in 64 bits so that two large settings cannot overflow.
    const std::int64_t delays = static_cast<std::int64_t>(header.delay) + header.tempoAdjust;
    // Integer division makes the tolerance climb in steps of 5: a sum of 23000 gives 4 * 5 = 20.
    // The clamp then holds it at 10 for small or negative sums and at 50 for large ones.
    const std::int64_t tolerance = delays / 5000 * 5;
    return static_cast<int>(std::clamp<std::int64_t>(tolerance, 10, 50));
}

void ShowTrackTicks(const EventLists& lists, BalanceRule rule, const std::string& trackEnableMask,
                    UserInterface& ui)
{
    ui.SetTrackColumnHeading(miditext::DurationsHeading);
    for (int t = 1; t <= lists.TrackCount(); ++t) {
        const bool hidden = HonoursMask(rule) && IsTrackSuppressed(trackEnableMask, t);
        ui.SetTrackColumnValue(t, hidden ? "0" : std::to_string(lists.trackTicks[t]));
    }
}

BalanceResult CompareTrackTicks(const EventLists& lists, BalanceRule rule, const PieceHeader& header,
                                const std::string& trackEnableMask, UserInterface& ui)
{
    BalanceResult result;
    bool differs = false;
    for (int t = 1; t <= lists.TrackCount(); ++t) {
        if (!TakesPart(rule, trackEnableMask, t)) {
            continue;
        }
        const std::int64_t ticks = lists.trackTicks[t];
        // Zero means no reference yet, so empty tracks are passed over until one with a length
        // sets it.
        if (result.balanceReference == 0) {
            result.balanceReference = ticks;
        } else if (ticks != 0 && ticks != result.balanceReference) {
            differs = true;
        }
    }
    // Shown before the verdict, so the user sees the totals whether the piece balances or not.
    ShowTrackTicks(lists, rule, trackEnableMask, ui);
    // Only tracks taking part can set differs; a difference in suppressed tracks alone ends here
    // as balanced, with no correction asked for.
    if (!differs) {
        result.balanced = true;
        return result;
    }
    // Every track is tested against the reference here, suppressed or not.
    const int tolerance = BalanceTolerance(rule, header);
    for (int t = 1; t <= lists.TrackCount(); ++t) {
        const std::int64_t ticks = lists.trackTicks[t];
        const std::int64_t difference =
            ticks > result.balanceReference ? ticks - result.balanceReference
                                            : result.balanceReference - ticks;
        if (ticks != 0 && Refuses(rule, difference, tolerance)) {
            ReportOutOfBalance(ui);
            return result;
        }
    }
    result.balanced = true;
    result.needsCorrection = true;
    return result;
}

BalanceResult CheckBalance(const Piece& piece, EventLists& lists, BalanceRule rule, const PieceHeader& header,
                           const std::string& trackEnableMask, UserInterface& ui)
{
    BalanceResult result = CompareTrackTicks(lists, rule, header, trackEnableMask, ui);
    if (!result.needsCorrection) {
        return result;
    }
    std::vector<MidiEvent> events;
    for (int t = 1; t <= lists.TrackCount(); ++t) {
        const std::int64_t ticks = lists.trackTicks[t];
        if (ticks == 0 || ticks == result.balanceReference) {
            continue;
        }
        // Positive when the track is too short: a reference of 1920 and 1915 ticks give 5. The
        // tolerance test has already bounded the size, so it fits an int.
        const auto difference = static_cast<int>(result.balanceReference - ticks);
        // Tried on the track's list here; the writer spreads it again over
        // the list it makes from the recorded difference.
        BuildTrackEvents(piece, lists, t, events);
        if (SpreadCorrection(events, lists.itemCount[t], difference)) {
            lists.correction[t] = difference;
        } else {
            ui.ShowMessage("Track " + std::to_string(t) + miditext::CorrectionImpossible,
                           ProgramTitle, MessageIcon::None);
            ui.SetStatus(1, "");
            // CompareTrackTicks had set this to true. Differences already recorded for earlier
            // tracks stay in lists, so a caller must look at balanced before using them.
            result.balanced = false;
            return result;
        }
    }
    return result;
}

}  // namespace sorvanta
