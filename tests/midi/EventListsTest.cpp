/*
 * Tests how the items of a piece become per-track event lists and totals. BuildEventLists fills
 * one EventLists for all tracks, with or without a mask, and BuildTrackEvents then makes the
 * events of a single track from it and the same piece.
 */
#include "midi/EventLists.h"

#include <gtest/gtest.h>

#include "MidiTestPiece.h"

namespace sorvanta {

// This stays outside the unnamed namespace because GoogleTest looks PrintTo up in the namespace of
// the printed type.
void PrintTo(const MidiEvent& e, std::ostream* os)
{
    *os << "{key " << e.key << ", value " << e.value << ", ticks " << e.ticks << ", item " << e.item << "}";
}

namespace {

using namespace sorvanta::testing;

std::vector<MidiEvent> Events(const Piece& piece, const EventLists& lists, int track)
{
    std::vector<MidiEvent> events;
    BuildTrackEvents(piece, lists, track, events);
    return events;
}

TEST(BuildEventLists, KeepsEverythingButLocateAndEmptyItemsAndTotalsOnlyNotesAndRests)
{
    const Piece piece = MakePiece({
        {1, {Meter(3, 4), Tempo(90), Rest(1440)}},
        {2, {Note(60, 480, 64), Locate(7), CompiledItem{}, Rest(480), Note(64, 960, 80)}},
        {16, {SusOn(), Rest(1920), SusOff()}},
    });
    EventLists lists;
    BuildEventLists(piece, lists);
    ASSERT_EQ(lists.TrackCount(), 16);
    EXPECT_EQ(lists.trackTicks[1], 1440);  // the meter's top number is no length
    EXPECT_EQ(lists.trackTicks[2], 1920);
    EXPECT_EQ(lists.trackTicks[16], 1920);
    EXPECT_EQ(lists.trackTicks[3], 0);
    EXPECT_TRUE(Events(piece, lists, 3).empty());
    // The last number is the item's place in the piece. Items 2 and 3 are dropped without
    // renumbering, so a problem can still be traced to its item; itemCount still says 5.
    const std::vector<MidiEvent> track2 = {{60, 64, 480, 1}, {0, 0, 480, 4}, {64, 80, 960, 5}};
    EXPECT_EQ(Events(piece, lists, 2), track2);
    EXPECT_EQ(Events(piece, lists, 1).front(), (MidiEvent{140, 4, 3, 1}));
    EXPECT_EQ(lists.itemCount[2], 5);
}

TEST(BuildEventLists, TheMaskSilencesSuppressedTracksButKeepsTheirTiming)
{
    const Piece piece = MakePiece({
        {2, {Note(60, 480, 64), Rest(480)}},
        {16, {SusOn(), Rest(960), SusOff()}},
    });
    EventLists lists;
    BuildEventLists(piece, "1111111111111110", lists);
    // Key and value become 0 but the ticks stay, so the track still lasts 960. The pedals remain
    // as events without length.
    const std::vector<MidiEvent> track16 = {{0, 0, 0, 1}, {0, 0, 960, 2}, {0, 0, 0, 3}};
    EXPECT_EQ(Events(piece, lists, 16), track16);
    EXPECT_EQ(lists.trackTicks[16], 960);
    EXPECT_EQ(Events(piece, lists, 2).front(), (MidiEvent{60, 64, 480, 1}));
}

TEST(BuildEventLists, EveryRunStartsFromScratch)
{
    EventLists lists;
    // This first run leaves a mask, 16 tracks and a total for track 2, which the second run must
    // clear.
    BuildEventLists(MakePiece({{2, {Note(60, 480, 64), Rest(480)}}}), "1111111111111101", lists);
    const Piece later = MakePiece({{3, {Rest(100)}}}, 4);
    BuildEventLists(later, lists);
    EXPECT_EQ(lists.TrackCount(), 4);
    EXPECT_TRUE(Events(later, lists, 2).empty());
    EXPECT_FALSE(lists.masked);
    EXPECT_EQ(lists.trackTicks[2], 0);
    EXPECT_EQ(lists.trackTicks[3], 100);
}

TEST(BuildEventLists, TotalsOfLongTracksDoNotWrapAround)
{
    // 30 x 99,999,999 is 2,999,999,970, more than a signed 32-bit total can hold.
    std::vector<CompiledItem> longRests(30, Rest(99'999'999));
    const Piece piece = MakePiece({{2, longRests}}, 2, 40);
    EventLists lists;
    BuildEventLists(piece, lists);
    EXPECT_EQ(lists.trackTicks[2], 2'999'999'970LL);
}

}  // namespace
}  // namespace sorvanta
