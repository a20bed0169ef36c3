/*
 * Recompiles all tracks, measures their bars and returns the imbalances found, showing each
 * track's length on the way. The session's track selection is left with every track chosen.
 */
#include "commands/LocateImbalance.h"

#include <string>

#include "commands/CommandMessages.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "midi/MidiMessages.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"

namespace sorvanta {

LocateImbalanceResult LocateImbalance(Session& session, UserInterface& ui)
{
    if (!session.fileOpenFlag) {
        ShowNoFileOpen(ui);
        // The default result already means NoPieceOpen with an empty list.
        return {};
    }
    session.trackSelection.assign(static_cast<std::size_t>(session.piece.TrackCount()), '1');
    // A data error has been reported; the bars of what compiled still help.
    static_cast<void>(RecalculateTracks(session, ui));
    ui.SetStatus(1, LocatingImbalance);
    ui.SetStatus(2, "");
    BarReport report = MeasureBars(session.piece);
    ui.SetTrackColumnHeading(miditext::DurationsHeading);
    // Entry 0 is skipped because the index is the track number.
    for (int t = 1; t < static_cast<int>(report.trackTicks.size()); ++t) {
        ui.SetTrackColumnValue(t, std::to_string(report.trackTicks[t]));
    }
    ui.SetStatus(1, "");
    if (report.imbalances.empty()) {
        ui.ShowMessage(EveryBarInBalance, ProgramTitle, MessageIcon::None);
        return {LocateImbalanceOutcome::EveryBarInBalance, {}};
    }
    // The list is moved out, as the report is not used again.
    return {LocateImbalanceOutcome::Found, std::move(report.imbalances)};
}

}  // namespace sorvanta
