/*
 * Lays a piece's items out in ticks and works out which part of the picture a change touches. Each
 * track's item start times are read first, since notes, bar lines, pedal spans and the cursor are
 * all placed by them. The length of the longest track comes next, because held pedals and the last
 * bar line depend on it. After an edit the old lists are compared with the new ones, and the
 * differences are gathered into one RollArea.
 */
#include "entry/PianoRollModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/CompiledItem.h"
#include "ports/PieceReader.h"

namespace sorvanta {

namespace {

// Key 0 takes time without sounding, so it leaves a gap between notes. Keys outside 0 to 127 take
// no time at all.
bool TakesTime(int key) { return key >= 0 && key <= 127; }
bool Sounds(int key) { return key >= 1 && key <= 127; }
bool IsPedal(int key) { return key == keys::SustainPedal || key == keys::SoftPedal || key == keys::SostenutoPedal; }

// No picture needs more bar lines than this; a piece longer than that in
// bars is drawn without the rest of them.
constexpr std::size_t mostBarLines = 1'000'000;

std::int64_t BarTicks(int top, int bottom, int ppqn)
{
    if (top <= 0 || bottom <= 0 || ppqn <= 0) {
        return 0;
    }
    // A whole note is 4 * ppqn ticks, so 6/8 at 480 ticks per quarter gives 6 * 4 * 480 / 8 =
    // 1440. Working in double keeps the product from overflowing an int.
    return std::llround(static_cast<double>(top) * 4.0 * ppqn / bottom);
}

// The first index from which two lists differ (looking from `from` on), and
// how many entries at their ends are the same.
template <typename T>
std::pair<std::size_t, std::size_t> Differing(const std::vector<T>& a, const std::vector<T>& b, std::size_t from = 0)
{
    // The start is cut to the shorter list, so a list that shrank below it is not read past its
    // end.
    std::size_t first = std::min({from, a.size(), b.size()});
    while (first < a.size() && first < b.size() && a[first] == b[first]) {
        ++first;
    }
    std::size_t sameAtEnd = 0;
    // Entries already matched from the front are not matched again from the end. For lists of two
    // and three equal entries, first is 2 and sameAtEnd is 0, which leaves the third entry as the
    // difference.
    while (sameAtEnd < a.size() - first && sameAtEnd < b.size() - first &&
           a[a.size() - 1 - sameAtEnd] == b[b.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    return {first, sameAtEnd};
}

void IncludeTicks(RollArea& area, std::int64_t from, std::int64_t to)
{
    // The first span replaces the default zeros; taking the minimum with them would stretch each
    // area back to the beginning of the piece.
    area.fromTick = area.any ? std::min(area.fromTick, from) : from;
    area.toTick = area.any ? std::max(area.toTick, to) : to;
    area.any = true;
}

void Include(RollArea& area, std::int64_t from, std::int64_t to, int lowKey, int highKey)
{
    IncludeTicks(area, from, to);
    // The key range has its own test for emptiness, because IncludeTicks can already have set any
    // without giving any keys.
    const bool keys = area.highKey >= area.lowKey;
    area.lowKey = keys ? std::min(area.lowKey, lowKey) : lowKey;
    area.highKey = keys ? std::max(area.highKey, highKey) : highKey;
}

void Include(RollArea& area, const RollNote& note)
{
    Include(area, note.start, note.start + note.length, note.key, note.key);
}

void IncludeCursor(RollArea& area, const RollCursor& cursor)
{
    if (cursor.note) {
        Include(area, *cursor.note);
    } else if (cursor.track != 0) {
        // A position without a note covers the whole height of the roll. Track 0 means there is no
        // cursor and adds nothing.
        Include(area, cursor.tick, cursor.tick, 0, 127);
    }
}

}  // namespace

void PianoRollModel::Rebuild()
{
    const int tracks = piece.PieceOpen() ? piece.TrackCount() : 0;
    // Tracks are numbered from 1, so slot 0 stays unused. With no piece open that slot still
    // exists, and TrackCount answers 0.
    trackNotes.assign(static_cast<std::size_t>(tracks) + 1, {});
    times.assign(static_cast<std::size_t>(tracks) + 1, {});
    pedals.assign(static_cast<std::size_t>(tracks) + 1, {});
    for (int t = 1; t <= tracks; ++t) {
        ReadTrack(t);
    }
    // The length needs every track's end time, and ReadPedals and ReadBarLines need the length, so
    // these steps must stay in this order.
    SetLength();
    for (int t = 1; t <= tracks; ++t) {
        ReadPedals(t);
    }
    ReadBarLines();
    rollCursor = CursorNow();
}

void PianoRollModel::SetLength()
{
    rollLength = 0;
    for (int t = 1; t <= TrackCount(); ++t) {
        // The last entry is the time at which the track ends, not the start of an item.
        rollLength = std::max(rollLength, times[t].itemStart.back());
    }
}

void PianoRollModel::ReadTrack(int track)
{
    const int count = piece.ItemCount(track);
    auto& notes = trackNotes[track];
    auto& starts = times[track].itemStart;
    notes.clear();
    // Index 0 is unused and index count + 1 holds the end, hence two extra entries. An empty track
    // gets an end of 0.
    starts.assign(static_cast<std::size_t>(count) + 2, 0);
    std::int64_t time = 0;
    for (int i = 1; i <= count; ++i) {
        const PieceItem item = piece.Item(track, i);
        starts[i] = time;
        // A negative length cannot be played; it is drawn as nothing.
        const std::int64_t length = std::max(0, item.ticks);
        if (Sounds(item.key)) {
            // Notes are added in item order, which the binary searches by item number rely on.
            notes.push_back({track, i, item.key, time, length, item.value});
        }
        // Items of 480 ticks, a pedal and 480 ticks start at 0, 480 and 480, and the track ends at
        // 960.
        if (TakesTime(item.key)) {
            time += length;
        }
    }
    starts[static_cast<std::size_t>(count) + 1] = time;
}

void PianoRollModel::ReadBarLines()
{
    barLines.clear();
    const int ppqn = piece.TicksPerQuarter();
    // At least one tick, so that the loop below moves on even when the piece gives no usable ticks
    // per quarter.
    const std::int64_t common = std::max<std::int64_t>(BarTicks(4, 4, ppqn), 1);
    struct MeterAt {
        std::int64_t tick;
        std::int64_t barTicks;
    };
    std::vector<MeterAt> meters;
    if (TrackCount() >= 1) {
        for (int i = 1; i <= piece.ItemCount(1); ++i) {
            const PieceItem item = piece.Item(1, i);
            if (item.key == keys::Meter) {
                // A METER that gives no length (a bottom number of 0) changes nothing.
                if (const std::int64_t ticks = BarTicks(item.ticks, item.value, ppqn); ticks > 0) {
                    // Start times never fall from one item to the next, so the meters are already
                    // in time order.
                    meters.push_back({times[1].itemStart[i], ticks});
                }
            }
        }
    }
    std::int64_t bar = common;
    std::int64_t tick = 0;
    std::size_t m = 0;
    while (barLines.size() < mostBarLines) {
        // A METER restarts the bars where it stands, even inside a bar.
        while (m < meters.size() && meters[m].tick <= tick) {
            tick = meters[m].tick;
            bar = meters[m].barTicks;
            ++m;
        }
        // A line exactly at the end of the piece is still drawn, and an empty piece gets its line
        // at tick 0.
        if (tick > rollLength && !barLines.empty()) {
            break;
        }
        barLines.push_back({tick, 0});
        tick += bar;
        // A meter inside the bar just begun pulls the next line back to itself. With bars of 1920
        // ticks and a METER at 2400, the lines fall at 0, 1920 and 2400, not at 3840.
        if (m < meters.size() && meters[m].tick < tick && meters[m].tick > barLines.back().tick) {
            tick = meters[m].tick;
        }
    }

    // Numbered as typed on the first track that takes time: a repeat typed
    // out shows its bar numbers again.
    int reference = 0;
    for (int t = 1; t <= TrackCount() && reference == 0; ++t) {
        if (times[t].itemStart.back() > 0) {
            reference = t;
        }
    }
    // Kept so that TrackChanged can tell whether an edit may alter the bar numbers.
    referenceTrack = reference;
    int number = 0;
    int item = 1;
    const auto& starts = reference != 0 ? times[reference].itemStart : std::vector<std::int64_t>{};
    const int count = reference != 0 ? piece.ItemCount(reference) : 0;
    for (RollBarLine& line : barLines) {
        // Passes items that are over by the time of the line, including those at the line that
        // take no time. Line times only rise, so item never has to go back.
        while (item <= count && starts[static_cast<std::size_t>(item) + 1] <= line.tick) {
            ++item;
        }
        // Past the track's last item the count runs on from the last number: after a typed bar 8
        // come 9 and 10.
        number = item <= count && starts[item] <= line.tick ? piece.Item(reference, item).bar : number + 1;
        line.number = number;
    }
}

// Needs this track's start times and the current rollLength, so ReadTrack and SetLength must have
// run before it.
void PianoRollModel::ReadPedals(int track)
{
    auto& spans = pedals[track];
    spans.clear();
    std::array<std::optional<std::int64_t>, 3> downSince;
    // Any other key would land in slot 2, so the IsPedal test in the loop must come before this is
    // used.
    const auto slot = [](int key) { return key == keys::SustainPedal ? 0 : key == keys::SoftPedal ? 1 : 2; };
    const auto keyOf = [](std::size_t s) {
        return s == 0 ? keys::SustainPedal : s == 1 ? keys::SoftPedal : keys::SostenutoPedal;
    };
    for (int i = 1; i <= piece.ItemCount(track); ++i) {
        const PieceItem item = piece.Item(track, i);
        if (!IsPedal(item.key)) {
            continue;
        }
        auto& since = downSince[static_cast<std::size_t>(slot(item.key))];
        const std::int64_t at = times[track].itemStart[i];
        // A second press while the pedal is down keeps the first start, and a release without a
        // press is ignored.
        if (item.value != 0 && !since) {
            since = at;
        } else if (item.value == 0 && since) {
            spans.push_back({item.key, *since, at, false});
            since.reset();
        }
    }
    for (std::size_t s = 0; s < downSince.size(); ++s) {
        if (downSince[s]) {
            spans.push_back({keyOf(s), *downSince[s], rollLength, true});
        }
    }
    // Spans were added as they ended, so they are put in order by pedal and then by start.
    // TrackChanged compares the lists entry by entry and needs that fixed order.
    std::sort(spans.begin(), spans.end(), [](const RollPedalSpan& a, const RollPedalSpan& b) {
        return a.pedal != b.pedal ? a.pedal < b.pedal : a.start < b.start;
    });
}

RollCursor PianoRollModel::CursorNow() const
{
    if (!piece.PieceOpen()) {
        return {};
    }
    const int track = piece.CurrentTrack();
    if (track < 1 || track > TrackCount()) {
        return {};
    }
    const auto& starts = times[track].itemStart;
    // The highest index is the place after the last item, so a position beyond it is drawn at the
    // end of the track.
    const int item = std::clamp(piece.CurrentItem(track), 1, static_cast<int>(starts.size()) - 1);
    RollCursor cursor{track, item, starts[item], std::nullopt};
    const auto& notes = trackNotes[track];
    const auto at = std::lower_bound(notes.begin(), notes.end(), item,
                                     [](const RollNote& note, int wanted) { return note.item < wanted; });
    // The search stops at the first note at or after the item; only an exact match means that the
    // cursor stands on a note.
    if (at != notes.end() && at->item == item) {
        cursor.note = *at;
    }
    return cursor;
}

RollArea PianoRollModel::TrackChanged(int track, int firstItem)
{
    // The stored lists fit only the number of tracks they were read for, so a closed piece or a
    // changed track count means reading everything again.
    if (track < 1 || track > TrackCount() || !piece.PieceOpen() || piece.TrackCount() != TrackCount()) {
        Rebuild();
        return {true};
    }
    RollArea area;
    // A copy, because ReadTrack overwrites the list in place.
    const std::vector<RollNote> before = trackNotes[track];
    // The notes before firstItem stand where they stood.
    const auto unchanged = std::lower_bound(before.begin(), before.end(), firstItem,
                                            [](const RollNote& note, int item) { return note.item < item; });
    ReadTrack(track);
    const auto& after = trackNotes[track];
    // Notes compare by item number as well as by time, so inserting even a pedal item marks every
    // later note of the track as changed.
    const auto [first, sameAtEnd] =
        Differing(before, after, static_cast<std::size_t>(unchanged - before.begin()));
    // Old notes are included so that their places are cleared, and the new ones below so that they
    // are drawn.
    for (std::size_t i = first; i < before.size() - sameAtEnd; ++i) {
        Include(area, before[i]);
    }
    for (std::size_t i = first; i < after.size() - sameAtEnd; ++i) {
        Include(area, after[i]);
    }

    const std::int64_t lengthBefore = rollLength;
    SetLength();
    // The bar lines hang on track 1's meters, the numbering track's bar
    // numbers and the length of the piece.
    if (track == 1 || referenceTrack == 0 || track <= referenceTrack || rollLength != lengthBefore) {
        const std::vector<RollBarLine> linesBefore = barLines;
        ReadBarLines();
        const std::size_t firstLine = Differing(linesBefore, barLines).first;
        if (firstLine < linesBefore.size() || firstLine < barLines.size()) {
            // A list that ran out before the difference has no tick to offer, so the length of the
            // piece stands in for it.
            const std::int64_t from =
                std::min(firstLine < linesBefore.size() ? linesBefore[firstLine].tick : rollLength,
                         firstLine < barLines.size() ? barLines[firstLine].tick : rollLength);
            // The area reaches to the last line of the longer picture, because one changed number
            // or meter can alter the lines after it.
            const std::int64_t to = std::max(linesBefore.empty() ? 0 : linesBefore.back().tick,
                                             barLines.empty() ? 0 : barLines.back().tick);
            IncludeTicks(area, from, to);
            area.barNumbers = true;
        }
    }

    const std::vector<RollPedalSpan> pedalsBefore = pedals[track];
    // Must follow SetLength, so that a pedal still held on this track ends at the new length.
    ReadPedals(track);
    const auto [firstPedal, pedalsSameAtEnd] = Differing(pedalsBefore, pedals[track]);
    const std::vector<RollPedalSpan>* pedalLists[] = {&pedalsBefore, &pedals[track]};
    for (const auto* spans : pedalLists) {
        for (std::size_t i = firstPedal; i + pedalsSameAtEnd < spans->size(); ++i) {
            IncludeTicks(area, (*spans)[i].start, (*spans)[i].end);
            area.pedals = true;
        }
    }
    if (rollLength != lengthBefore) {
        // Pedals never let up on other tracks now end elsewhere.
        for (int t = 1; t <= TrackCount(); ++t) {
            for (RollPedalSpan& span : pedals[t]) {
                if (span.heldToEnd && span.end != rollLength) {
                    // Only the stretch between the old and new end differs. When the piece grows
                    // from 9600 to 10560 ticks, that stretch alone is added.
                    IncludeTicks(area, std::min(span.end, rollLength), std::max(span.end, rollLength));
                    area.pedals = true;
                    span.end = rollLength;
                }
            }
        }
    }

    const RollCursor cursorBefore = rollCursor;
    rollCursor = CursorNow();
    if (!(rollCursor == cursorBefore)) {
        // The old place needs drawing to remove the cursor there, the new one to show it.
        IncludeCursor(area, cursorBefore);
        IncludeCursor(area, rollCursor);
    }
    return area;
}

// Reads no items again; it finds the new position in the stored lists, so edits must already have
// gone through TrackChanged or Rebuild.
RollArea PianoRollModel::FollowCurrentItem()
{
    RollCursor now = CursorNow();
    RollArea area;
    if (now == rollCursor) {
        return area;
    }
    IncludeCursor(area, rollCursor);
    IncludeCursor(area, now);
    rollCursor = std::move(now);
    return area;
}

std::pair<std::size_t, std::size_t> PianoRollModel::NotesBetween(int track, std::int64_t from, std::int64_t to) const
{
    // On one track a note ends before the next begins, so starts and ends both rise.
    const auto& notes = trackNotes[track];
    // A note that ends exactly at from is left out, as is one that starts at to. With notes at 0
    // to 480 and 480 to 960, the range from 480 to 481 gives only the second. The track is not
    // checked and must be from 1 to TrackCount.
    const auto first = std::partition_point(notes.begin(), notes.end(),
                                            [from](const RollNote& n) { return n.start + n.length <= from; });
    const auto last = std::partition_point(first, notes.end(), [to](const RollNote& n) { return n.start < to; });
    return {static_cast<std::size_t>(first - notes.begin()), static_cast<std::size_t>(last - notes.begin())};
}

std::vector<int> PianoRollModel::TracksWithNotes() const
{
    std::vector<int> tracks;
    for (int t = 1; t <= TrackCount(); ++t) {
        if (!trackNotes[t].empty()) {
            tracks.push_back(t);
        }
    }
    return tracks;
}

std::optional<RollNote> PianoRollModel::NoteAt(std::int64_t tick, int key) const
{
    for (int t = TrackCount(); t >= 1; --t) {
        // A window of one tick finds the note sounding at that tick; at the tick where one note
        // ends and the next begins, the later one is found.
        const auto [first, last] = NotesBetween(t, tick, tick + 1);
        for (std::size_t i = first; i < last; ++i) {
            if (trackNotes[t][i].key == key) {
                return trackNotes[t][i];
            }
        }
    }
    return std::nullopt;
}

RollColour PianoRollModel::TrackColour(int track)
{
    // Sixteen colours a reader tells apart side by side; neighbouring tracks differ most.
    static constexpr std::array<RollColour, 16> palette{{
        {90, 90, 90},   {31, 119, 180}, {214, 39, 40},  {44, 160, 44},  {148, 103, 189}, {255, 127, 14},
        {23, 190, 207}, {227, 119, 194}, {140, 86, 75}, {188, 189, 34}, {0, 0, 160},     {160, 0, 80},
        {0, 120, 90},   {120, 120, 0},  {100, 60, 160}, {200, 80, 0},
    }};
    // Track 17 takes the first colour again. Adding 16 keeps the index from going negative for
    // track 0, which gets the last colour.
    return palette[static_cast<std::size_t>((track - 1 + 16) % 16)];
}

RollColour PianoRollModel::NoteColour(int track, int velocity)
{
    // The softest note keeps a quarter of the track's colour, so it still
    // reads as that track's.
    const RollColour full = TrackColour(track);
    // Velocity 0 gives 0.25 and velocity 127 gives 1; values outside that range are treated as the
    // nearer end.
    const double strength = 0.25 + 0.75 * std::clamp(velocity, 0, 127) / 127.0;
    const auto mix = [strength](int channel) {
        // Each channel is moved towards white. A channel of 31 at strength 0.25 becomes 255 - 224
        // * 0.25 = 199, and at full strength it stays 31.
        return static_cast<int>(std::lround(255 - (255 - channel) * strength));
    };
    return {mix(full.red), mix(full.green), mix(full.blue)};
}

}  // namespace sorvanta
