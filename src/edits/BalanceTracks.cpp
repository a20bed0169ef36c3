/*
 * Adds up the ticks of a passage on each enabled track so that the tracks can be compared. The
 * enable mask becomes a selection text, LocatePassage turns that into item ranges, and the ticks
 * are summed from the compiled items in memory.
 */
#include "edits/BalanceTracks.h"

#include "edits/OpenPiecePassageSource.h"
#include "commands/Session.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSource.h"
#include "midi/CheckBalance.h"
#include "midi/EventLists.h"
#include "midi/TrackEnableMask.h"
#include "ports/UserInterface.h"

namespace sorvanta {

std::string BalanceTrackSelection(const Session& session)
{
    const int tracks = session.piece.TrackCount();
    // Position t - 1 stands for track t: four tracks with track 2 suppressed give "1011". A
    // negative count is taken as 0, since converting it to size_t would ask for a huge string.
    std::string selection(static_cast<std::size_t>(tracks < 0 ? 0 : tracks), '0');
    for (int t = 1; t <= tracks; ++t) {
        if (!IsTrackSuppressed(session.trackEnableMask, t)) {
            selection[static_cast<std::size_t>(t - 1)] = '1';
        }
    }
    return selection;
}

std::optional<std::vector<std::int64_t>> BalanceTracks(Session& session, UserInterface& ui,
                                                       const PassageSelection& passage)
{
    // Replaces the session's selection, and the new one stays even when the passage is not found.
    session.trackSelection = BalanceTrackSelection(session);
    if (passage.mode == PassageMode::ByBar) {
        ui.SetStatus(1, "Checking from bar " + std::to_string(passage.rangeFrom) + " to bar " +
                            std::to_string(passage.rangeTo));
    }
    const Piece& piece = session.piece;
    PassageSource source = OpenPiecePassageSource(session, ui);
    const auto ranges = LocatePassage(source, passage, session.trackSelection, ui);
    if (!ranges) {
        return std::nullopt;
    }
    EventLists lists;
    lists.trackTicks.assign(static_cast<std::size_t>(piece.TrackCount()) + 1, 0);
    for (const PassageRange& range : *ranges) {
        for (int i = range.first; i <= range.last; ++i) {
            const CompiledItem& item = piece.Item(range.track, i);
            // Items with a key outside 0 to 127 add nothing to the total, whatever ticks they
            // carry.
            if (item.key >= 0 && item.key <= 127) {
                lists.trackTicks[static_cast<std::size_t>(range.track)] += item.ticks;
            }
        }
    }
    ShowTrackTicks(lists, BalanceRule::CheckTracks, session.trackEnableMask, ui);
    return lists.trackTicks;
}

}  // namespace sorvanta
