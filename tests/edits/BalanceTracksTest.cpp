// Balance Tracks: the length of a passage on every enabled track.
#include "support/PassageFixture.h"
#include "edits/BalanceTracks.h"

namespace sorvanta::testing {
namespace {

using BalanceTracks = PassageFixture;

TEST_F(BalanceTracks, ShowsTheTicksOfExactlyThoseBarsWithSuppressedTracksAsZero)
{
    // Bars 5 to 8 hold four quarters on track 2, 4 x 480 = 1920 ticks. Track 3 has six halves
    // there, because bars 5 and 8 hold two each: 6 x 960 = 5760. Track 16 has one whole rest,
    // again 1920.
    GivenTrack(2, QuartersInBars({1, 2, 3, 4, 5, 6, 7, 8}));
    GivenTrack(3, QuartersInBars({1, 2, 3, 4, 5, 5, 6, 7, 8, 8}, "h"));
    GivenTrack(4, QuartersInBars({1, 2, 3, 4, 5, 6, 7, 8}));
    GivenTrack(16, {Typed("SUSON", "", "", 5), Typed("R", "", "w", 5), Typed("SUSOF", "", "", 8)});
    session.trackEnableMask[3] = '0';  // track 4 suppressed
    PassageSelection passage;
    passage.rangeFrom = 5;
    passage.rangeTo = 8;
    const auto ticks = sorvanta::BalanceTracks(session, ui, passage);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_EQ(ui.trackColumnHeading, "Durations");
    // The column is indexed by track number, while the mask and the selection are strings that
    // start at 0, so track 4 is character 3 in them.
    EXPECT_EQ(ui.trackColumn[2], "1920");
    EXPECT_EQ(ui.trackColumn[3], "5760");
    EXPECT_EQ(ui.trackColumn[4], "0");
    EXPECT_EQ(ui.trackColumn[16], "1920") << "the rest counts, the pedals do not";
    EXPECT_EQ(ui.trackColumn[5], "0");
    EXPECT_EQ(ui.status[1], "Checking from bar 5 to bar 8");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(session.trackSelection.substr(0, 5), "11101") << "the selection is the enabled tracks";
}

TEST_F(BalanceTracks, AMissingBarEndsTheCommandWithTheLocatingMessage)
{
    // Track 2 has the bar and passes; track 3 ends at bar 1 and must be the one named. The heading
    // stays empty, so no partial result is shown.
    GivenTrack(2, QuartersInBars({1, 2}));
    GivenTrack(3, QuartersInBars({1}));
    PassageSelection passage;
    passage.rangeFrom = 2;
    passage.rangeTo = 2;
    EXPECT_FALSE(sorvanta::BalanceTracks(session, ui, passage).has_value());
    EXPECT_EQ(ui.LastMessage().text, "Bar number 2 Track 3 not found");
    EXPECT_EQ(ui.trackColumnHeading, "");
}

TEST_F(BalanceTracks, ByItemMeasuresTheOneEnabledTrack)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}, "e"));
    // The 1 stands in the second place, so track 2 is the one measured.
    session.trackEnableMask = "0100000000000000";
    PassageSelection passage;
    passage.mode = PassageMode::ByItem;
    // From and to now count items and both ends are included: items 2 and 3 are eighths of 240
    // ticks, together 480. That they lie in different bars does not matter, and the repeat number
    // of 4 does not multiply the result.
    passage.rangeFrom = 2;
    passage.rangeTo = 3;
    passage.repeatNumber = 4;
    const auto ticks = sorvanta::BalanceTracks(session, ui, passage);
    ASSERT_TRUE(ticks.has_value());
    // The returned durations use the track number as index too, and must agree with the text shown
    // in the column.
    EXPECT_EQ((*ticks)[2], 480);
    EXPECT_EQ(ui.trackColumn[2], "480");
}

}  // namespace
}  // namespace sorvanta::testing
