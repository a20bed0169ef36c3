/*
 * Checks the functions that edit and read a mask string in which character t stands for track t,
 * counted from 1, and '0' means suppressed.
 */
#include "midi/TrackEnableMask.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

TEST(TrackEnableMask, SuppressAndReinstateChangeOnlyTheSelectedTracks)
{
    std::string mask = NewTrackEnableMask();
    ASSERT_EQ(mask, "1111111111111111");
    EXPECT_TRUE(SuppressTracks(mask, "0110000000000001", 16));
    EXPECT_EQ(mask, "1001111111111110");
    EXPECT_TRUE(IsTrackSuppressed(mask, 2));
    EXPECT_FALSE(IsTrackSuppressed(mask, 4));
    EXPECT_TRUE(ReinstateTracks(mask, "0100000000000000", 16));
    EXPECT_EQ(mask, "1101111111111110");
    // The result tells whether a track was selected, not whether the mask changed: track 4 was
    // enabled already, yet this returns true.
    EXPECT_TRUE(ReinstateTracks(mask, "0001000000000000", 16));  // not suppressed: no change
    EXPECT_EQ(mask, "1101111111111110");
}

TEST(TrackEnableMask, AnEmptySelectionChangesNothing)
{
    std::string mask = NewTrackEnableMask();
    EXPECT_FALSE(SuppressTracks(mask, "00000000", 8));
    EXPECT_FALSE(SuppressTracks(mask, "", 8));
    EXPECT_EQ(mask, NewTrackEnableMask());
}

TEST(TrackEnableMask, APieceOfEightTracksLeavesTheRestOfTheMaskAlone)
{
    // Tracks 9 to 12 are enabled and 13 to 16 suppressed, so a change in either direction beyond
    // track 8 would show.
    std::string mask = "1111111111110000";
    EXPECT_TRUE(SuppressTracks(mask, "11111111", 8));
    EXPECT_EQ(mask, "0000000011110000");
    EXPECT_TRUE(IsTrackSuppressed(mask, 13));
}

TEST(TrackEnableMask, TracksBeyondTheMaskAndOtherCharactersAreEnabled)
{
    EXPECT_FALSE(IsTrackSuppressed("10", 3));
    EXPECT_FALSE(IsTrackSuppressed("1x", 2));
    EXPECT_FALSE(IsTrackSuppressed("", 1));
    std::string shortMask = "0";
    // The mask grows to reach track 3, and the gap at track 2 is filled with '1', enabled.
    EXPECT_TRUE(SuppressTracks(shortMask, "001", 3));
    EXPECT_EQ(shortMask, "010");
}

}  // namespace
}  // namespace sorvanta
