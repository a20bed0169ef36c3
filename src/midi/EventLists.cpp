/*
 * Sums the ticks of each track and later rebuilds a track's event list from the same piece.
 * Building the totals also zeroes the corrections, so a correction has to be recorded after that
 * and before the track's events are made. The item counts and the mask kept with the totals steer
 * the rebuilding.
 */
#include "midi/EventLists.h"

#include <algorithm>

#include "midi/SpreadCorrection.h"
#include "midi/TrackEnableMask.h"
#include "model/Piece.h"

namespace sorvanta {

namespace {

// Key 0 is a rest and 1 to 127 are notes. Other keys can use ticks for something else, such as a
// meter's top number, so those must not count as time.
bool TakesTime(int key) { return key >= 0 && key <= 127; }

void Totals(const Piece& piece, EventLists& lists)
{
    // The tables keep the items of tracks that Set Parameters took away, so
    // that a higher number of tracks brings them back; they are not part of
    // the piece now.
    const int tracks = std::min(piece.header.trackCount, piece.TrackCount());
    // Tracks count from 1, so the extra entry keeps index 0 unused.
    lists.trackTicks.assign(static_cast<std::size_t>(tracks) + 1, 0);
    lists.correction.assign(static_cast<std::size_t>(tracks) + 1, 0);
    lists.itemCount.assign(piece.itemCount.begin(), piece.itemCount.end());
    for (int t = 1; t <= tracks; ++t) {
        std::int64_t total = 0;
        for (int i = 1; i <= piece.itemCount[t]; ++i) {
            const CompiledItem& item = piece.Item(t, i);
            if (TakesTime(item.key)) {
                total += item.ticks;
            }
        }
        lists.trackTicks[t] = total;
    }
}

}  // namespace

void BuildEventLists(const Piece& piece, EventLists& lists)
{
    lists.masked = false;
    lists.trackEnableMask.clear();
    Totals(piece, lists);
}

void BuildEventLists(const Piece& piece, const std::string& trackEnableMask, EventLists& lists)
{
    lists.masked = true;
    lists.trackEnableMask = trackEnableMask;
    Totals(piece, lists);
}

void BuildTrackEvents(const Piece& piece, const EventLists& lists, int track, std::vector<MidiEvent>& events)
{
    events.clear();
    const int count = lists.itemCount[track];
    const bool silent = lists.masked && IsTrackSuppressed(lists.trackEnableMask, track);
    events.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const CompiledItem& item = piece.Item(track, i);
        if (item.key == keys::Locate || (item.key == 0 && item.ticks == 0 && item.value == 0)) {
            continue;
        }
        if (silent) {
            // A silenced 4/4 meter item has ticks 4; without the 0 it would become a rest of 4
            // ticks and shift the track.
            events.push_back({0, 0, TakesTime(item.key) ? item.ticks : 0, i});
        } else {
            events.push_back({item.key, item.value, item.ticks, i});
        }
    }
    // Spread after silencing, so the rests of a suppressed track are corrected too.
    if (const int difference = lists.correction[track]; difference != 0) {
        // The balance check made sure the list can take it.
        static_cast<void>(SpreadCorrection(events, count, difference));
    }
}

}  // namespace sorvanta
