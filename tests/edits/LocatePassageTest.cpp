// Locating a passage: bar ranges, repeats, beat windows and item ranges.
#include <optional>

#include "support/PassageFixture.h"
#include "edits/LocatePassage.h"
#include "edits/PassageSelection.h"

namespace sorvanta::testing {
namespace {

using LocatePassage = PassageFixture;

// Mode and the beat fields keep the defaults of PassageSelection, which the tests here count on
// for a search by bar without a beat window. Bars(5, 8, 2) asks for the second time the track runs
// through bars 5 to 8.
PassageSelection Bars(int from, int to, int repeat = 1)
{
    PassageSelection selection;
    selection.rangeFrom = from;
    selection.rangeTo = to;
    selection.repeatNumber = repeat;
    return selection;
}

// A PassageRange reads as track, first item, last item, counted from 1 with both ends included.
// With one item per entry of bars, an item's number is its place in the list: in {1, 1, 2, 2, 3}
// bar 2 fills places 3 and 4, hence {2, 3, 4}.
struct BarCase {
    const char* name;
    std::vector<int> bars;  // of track 2, one item each
    PassageSelection selection;
    std::optional<PassageRange> range;  // nothing: the message below
    const char* message;
};

TEST_F(LocatePassage, FindsTheBarRangeOrSaysWhyNot)
{
    // A falling bar number is judged by whether the end bar was already reached. In {5, 6, 7, 8,
    // 5, 6, 7, 8} bar 8 stands before the drop to 5, so the drop closes the first occurrence; in
    // {5, 6, 4, 7} the 4 comes while bar 7 is still being looked for, so the search fails and
    // names bar 4.
    const BarCase cases[] = {
        {"from equal to to selects one bar", {1, 1, 2, 2, 3}, Bars(2, 2), PassageRange{2, 3, 4}, ""},
        {"the last bar ends at the last item", {1, 1, 2, 2}, Bars(2, 2), PassageRange{2, 3, 4}, ""},
        {"a range of bars", {1, 2, 3, 3, 4, 5}, Bars(2, 4), PassageRange{2, 2, 5}, ""},
        {"repeat 2 finds the second occurrence", {5, 6, 7, 8, 5, 6, 7, 8}, Bars(5, 8, 2), PassageRange{2, 5, 8}, ""},
        {"repeat 1 stops where the numbering starts again", {5, 6, 7, 8, 5, 6, 7, 8}, Bars(5, 8), PassageRange{2, 1, 4}, ""},
        {"repeat 3 after a repeat that ended the track", {1, 2, 1, 2, 1, 2}, Bars(1, 2, 3), PassageRange{2, 5, 6}, ""},
        {"a range that occurs once has no second occurrence", {5, 6, 7, 8}, Bars(5, 8, 2), std::nullopt,
         "Bar number 5 Track 2 not found"},
        {"a start bar that is missing", {1, 2, 3}, Bars(4, 5), std::nullopt, "Bar number 4 Track 2 not found"},
        {"an end bar that is missing", {5, 6, 9}, Bars(5, 8), std::nullopt, "Bar number 8 Track 2 not found"},
        {"bars decreasing before the end bar", {5, 6, 4, 7}, Bars(5, 7), std::nullopt, "Bar number 4 Track 2 invalid"},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake interface is shared by the cases, so messages of an earlier case would spoil
        // the checks below for none or exactly one.
        ui.messages.clear();
        std::vector<TrackRecord> records;
        for (const int bar : c.bars) {
            records.push_back(Typed("C", "4", "q", bar));
        }
        GivenTrack(2, records);
        PassageSource source = OpenPieceSource();
        // The qualified name is needed: in this namespace plain LocatePassage is the alias for the
        // fixture, not the function.
        const auto ranges = sorvanta::LocatePassage(source, c.selection, Tracks({2}), ui);
        if (c.range) {
            // ASSERT leaves the test on failure, which keeps the next line from dereferencing an
            // empty optional.
            ASSERT_TRUE(ranges.has_value());
            EXPECT_EQ(*ranges, std::vector<PassageRange>{*c.range});
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_FALSE(ranges.has_value());
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.LastMessage().text, c.message);
            EXPECT_EQ(ui.LastMessage().title, "Validate Bar Numbers");
            EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Exclamation);
        }
    }
}

// Track 3 is selected but gets no items; it yields neither a range nor a message, unlike a track
// that has items but lacks the bar. Bars 2 to 3 are items 2 to 4 on track 2 and items 3 to 5 on
// track 4.
TEST_F(LocatePassage, PassesOverSelectedTracksWithoutItemsAndLocatesEveryOther)
{
    GivenTrack(2, QuartersInBars({1, 2, 2, 3}));
    GivenTrack(4, QuartersInBars({1, 1, 2, 3, 3}));
    PassageSource source = OpenPieceSource();
    const auto ranges = sorvanta::LocatePassage(source, Bars(2, 3), Tracks({2, 3, 4}), ui);
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(*ranges, (std::vector<PassageRange>{{2, 2, 4}, {4, 3, 5}}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LocatePassage, ABeatWindowNarrowsTheRange)
{
    // Two bars of 4/4 in quarters on track 2; on track 3 the first bar is a
    // half note, a pedal and two quarters: the pedal stands at the start of
    // beat 3, right after the item that completed beat 2.
    GivenTrack(2, QuartersInBars({1, 1, 1, 1, 2, 2, 2, 2}));
    GivenTrack(3, {Typed("C", "4", "h", 1), Typed("SUSON", "", "", 1), Typed("D", "4", "q", 1),
                   Typed("E", "4", "q", 1), Typed("F", "4", "w", 2)});
    // The window counts from beat 1 at the start of the bar range, here in quarters. For start 3
    // and 2 beats on track 3, the half note uses up beats 1 and 2, leaving items 2 to 4; for start
    // 1 the half note alone fills the window and the pedal after it stays out, giving {3, 1, 1}.
    // Start 4 with 8 beats would run to beat 11, but the two bars hold 8, so the range still ends
    // with bar 2.
    struct Case {
        const char* name;
        int start, beats;
        std::vector<PassageRange> ranges;
    };
    const Case cases[] = {
        {"beats 3 and 4 of bar 1", 3, 2, {{2, 3, 4}, {3, 2, 4}}},
        {"starting beat 1 keeps the start", 1, 2, {{2, 1, 2}, {3, 1, 1}}},
        {"a window past the range keeps the bar search's end", 4, 8, {{2, 4, 8}, {3, 4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassageSelection selection = Bars(1, 2);
        selection.startingBeat = c.start;
        selection.numberOfBeats = c.beats;
        PassageSource source = OpenPieceSource();
        const auto ranges = sorvanta::LocatePassage(source, selection, Tracks({2, 3}), ui);
        ASSERT_TRUE(ranges.has_value());
        EXPECT_EQ(*ranges, c.ranges);
    }
}

TEST_F(LocatePassage, ABeatWindowCountsInTheBeatValue)
{
    // Eighth-note beats: a quarter is two of them.
    GivenTrack(2, QuartersInBars({1, 1, 1, 1}));
    // The window skips two eighth beats, which is item 1, then takes four, which are items 2 and
    // 3. Counted in quarters, a start of 3 would begin at item 3 instead.
    PassageSelection selection = Bars(1, 1);
    selection.startingBeat = 3;
    selection.numberOfBeats = 4;
    selection.beatUnits = *BeatUnitsOf('e');
    PassageSource source = OpenPieceSource();
    const auto ranges = sorvanta::LocatePassage(source, selection, Tracks({2}), ui);
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(*ranges, (std::vector<PassageRange>{{2, 2, 3}}));
}

TEST_F(LocatePassage, ByItemTakesTheItemsOfTheLowestSelectedTrackWhateverTheRepeat)
{
    GivenTrack(3, QuartersInBars({1, 1, 2, 2, 3, 3}));
    GivenTrack(5, QuartersInBars({1, 1, 2, 2, 3, 3}));
    // By item, rangeFrom and rangeTo are item numbers. The tracks have no bar 4 and no third
    // repeat, so a bar search with these values would fail.
    PassageSelection selection;
    selection.mode = PassageMode::ByItem;
    selection.rangeFrom = 2;
    selection.rangeTo = 4;
    selection.repeatNumber = 3;
    PassageSource source = OpenPieceSource();
    auto ranges = sorvanta::LocatePassage(source, selection, Tracks({3, 5}), ui);
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(*ranges, (std::vector<PassageRange>{{3, 2, 4}}));

    // Items the track does not have are not part of it.
    selection.rangeTo = 40;
    // The track has six items, so an end of 40 is cut back to 6 and the search still succeeds.
    ranges = sorvanta::LocatePassage(source, selection, Tracks({3}), ui);
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(*ranges, (std::vector<PassageRange>{{3, 2, 6}}));
}

TEST_F(LocatePassage, InAnotherPieceReadsItsTrackFilesUpToTheEndRecord)
{
    // This piece has nothing; the other piece's bars are read from its files.
    GivenTrack(2, {Typed("C", "4", "q", 1), Typed("D", "4", "q", 2), Typed("E", "4", "q", 2),
                   Typed("F", "4", "q", 3)},
               "OTHER");
    PassageSource source = PassageSource::OtherPiece(PiecePaths(scratch.Path(), "OTHER"), ui);
    auto ranges = sorvanta::LocatePassage(source, Bars(2, 3), Tracks({2, 3}), ui);
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(*ranges, (std::vector<PassageRange>{{2, 2, 4}}));

    // Bar 4 lies past the last bar in the file, so the search runs out of items and reports the
    // bar with the same text as in the current piece.
    ranges = sorvanta::LocatePassage(source, Bars(4, 4), Tracks({2}), ui);
    EXPECT_FALSE(ranges.has_value());
    EXPECT_EQ(ui.LastMessage().text, "Bar number 4 Track 2 not found");
}

}  // namespace
}  // namespace sorvanta::testing
