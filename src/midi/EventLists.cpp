#include "midi/EventLists.h"

#include <algorithm>

#include "midi/TrackEnableMask.h"
#include "model/Piece.h"

namespace sorvanta {

namespace {

bool TakesTime(int key) { return key >= 0 && key <= 127; }

void Build(const Piece& piece, const std::string* trackEnableMask, EventLists& lists)
{
    // The tables keep the items of tracks that Set Parameters took away, so
    // that a higher number of tracks brings them back; they are not part of
    // the piece now.
    const int tracks = std::min(piece.header.trackCount, piece.TrackCount());
    lists.trackTicks.assign(static_cast<std::size_t>(tracks) + 1, 0);
    lists.eventList.resize(static_cast<std::size_t>(tracks) + 1);
    lists.itemCount.assign(piece.itemCount.begin(), piece.itemCount.end());
    for (auto& list : lists.eventList) {
        list.clear();  // keeps the capacity of the previous run
    }
    for (int t = 1; t <= tracks; ++t) {
        const int count = piece.itemCount[t];
        const bool silent = trackEnableMask != nullptr && IsTrackSuppressed(*trackEnableMask, t);
        auto& list = lists.eventList[t];
        list.reserve(static_cast<std::size_t>(count));
        std::int64_t total = 0;
        for (int i = 1; i <= count; ++i) {
            const CompiledItem& item = piece.Item(t, i);
            if (TakesTime(item.key)) {
                total += item.ticks;
            }
            if (item.key == keys::Locate || (item.key == 0 && item.ticks == 0 && item.value == 0)) {
                continue;
            }
            if (silent) {
                list.push_back({0, 0, TakesTime(item.key) ? item.ticks : 0, i});
            } else {
                list.push_back({item.key, item.value, item.ticks, i});
            }
        }
        lists.trackTicks[t] = total;
    }
}

}  // namespace

void BuildEventLists(const Piece& piece, EventLists& lists) { Build(piece, nullptr, lists); }

void BuildEventLists(const Piece& piece, const std::string& trackEnableMask, EventLists& lists)
{
    Build(piece, &trackEnableMask, lists);
}

}  // namespace sorvanta
