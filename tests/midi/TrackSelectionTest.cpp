/*
 * Checks the rules that turn clicks on the track boxes into a selection string with one character
 * for each track. Boxes and selection are separate states: Click updates both, Open rebuilds the
 * selection from the boxes, and Cancel empties the selection alone. Box 0 is All, and the order of
 * clicks matters, because a track ticked straight after All replaces the full selection.
 */
#include <gtest/gtest.h>

#include "midi/TrackSelection.h"

namespace sorvanta {
namespace {

TEST(TrackSelection, TickingTwoThenAllThenFiveSelectsFiveAloneUntilShownAgain)
{
    TrackSelection dialog;
    dialog.Open(16);
    dialog.Click(2, true);
    dialog.Click(0, true);
    EXPECT_EQ(dialog.Selection(), std::string(16, '1'));
    dialog.Click(5, true);
    EXPECT_EQ(dialog.Selection(), "0000100000000000");
    EXPECT_FALSE(dialog.Box(0));
    EXPECT_TRUE(dialog.Box(2)) << "the Track 2 box keeps its tick";

    // The next showing rebuilds the selection from the boxes.
    dialog.Open(16);
    // Track 2 returns because its box was still ticked; box 0 lost its tick when 5 was clicked, so
    // All no longer decides.
    EXPECT_EQ(dialog.Selection(), "0100100000000000");
}

TEST(TrackSelection, AllTickedWhenShownSelectsEveryTrackWhateverTheOtherBoxes)
{
    TrackSelection dialog;
    dialog.Open(16);
    dialog.Click(3, true);
    dialog.Click(0, true);
    dialog.Open(16);
    EXPECT_EQ(dialog.Selection(), std::string(16, '1'));
    // All stays the last box to select, so a track ticked now starts afresh.
    dialog.Click(7, true);
    EXPECT_EQ(dialog.Selection(), "0000001000000000");
}

TEST(TrackSelection, ClearingAllOrATrackRemovesThem)
{
    TrackSelection dialog;
    dialog.Open(4);
    dialog.Click(0, true);
    dialog.Click(0, false);
    EXPECT_EQ(dialog.Selection(), "0000");
    dialog.Click(1, true);
    dialog.Click(3, true);
    // Clearing a track takes out that track alone, so 3 stays selected.
    dialog.Click(1, false);
    EXPECT_EQ(dialog.Selection(), "0010");
}

TEST(TrackSelection, ClearSelectionClearsEveryBoxAndTheSelection)
{
    TrackSelection dialog;
    dialog.Open(16);
    dialog.Click(0, true);
    dialog.Click(4, true);
    dialog.Click(9, true);
    dialog.ClearSelection();
    EXPECT_EQ(dialog.Selection(), std::string(16, '0'));
    for (int box = 0; box <= 16; ++box) {
        EXPECT_FALSE(dialog.Box(box)) << box;
    }
    // Opening again proves that the boxes were cleared too: a tick left behind would come back
    // into the selection here.
    dialog.Open(16);
    EXPECT_FALSE(AnyTrackSelected(dialog.Selection()));
}

TEST(TrackSelection, CancelChoosesNothingButKeepsTheBoxes)
{
    TrackSelection dialog;
    dialog.Open(16);
    dialog.Click(6, true);
    dialog.Cancel();
    EXPECT_FALSE(AnyTrackSelected(dialog.Selection()));
    dialog.Open(16);
    EXPECT_EQ(dialog.Selection(), "0000010000000000");
}

TEST(TrackSelection, BoxesBeyondTheTrackCountPlayNoPart)
{
    TrackSelection dialog;
    dialog.Open(16);
    dialog.Click(12, true);
    dialog.Click(3, true);
    // Box 12 is still ticked from the larger piece, but only boxes 1 to 8 count now, so track 3
    // alone is selected.
    dialog.Open(8);
    EXPECT_EQ(dialog.Selection(), "00100000");
    EXPECT_FALSE(dialog.BoxTakesPart(9));
    dialog.Click(10, true);
    EXPECT_EQ(dialog.Selection(), "00100000");
    dialog.Click(0, true);
    EXPECT_EQ(dialog.Selection(), "11111111");
}

}  // namespace
}  // namespace sorvanta
