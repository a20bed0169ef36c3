// What the user sees when the piece's tables cannot be had or a track is full.
#include <gtest/gtest.h>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "storage/TableMessages.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

// Each case gets a fresh fake interface, so the count of one message belongs to that case alone.
TEST(TableMessages, EachProblemShowsItsMessage)
{
    struct Case {
        const char* name;
        // The number beside the status is the track: 2 appears in the full track message, while
        // the out of memory text names no track.
        TableResult result;
        const char* text;
        const char* title;
        MessageIcon icon;
    } cases[] = {
        {"full track", {TableStatus::TrackFull, 2},
         "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set Parameters to "
         "try to increase capacity.",
         "Space Limitation", MessageIcon::Stop},
        {"out of memory", {TableStatus::OutOfMemory, 0},
         "Reduce the number of items and/or tracks under Miscellaneous", "Out of Memory Error",
         MessageIcon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeUserInterface ui;
        ShowTableProblem(ui, c.result);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].icon, c.icon);
    }
    testing::FakeUserInterface ui;
    // A default result means no problem, and must not bring up an empty message.
    ShowTableProblem(ui, TableResult{});
    EXPECT_TRUE(ui.messages.empty());
}

TEST(TableMessages, AnEmptyColumnBlanksTheRowsOfALargerPieceBefore)
{
    testing::FakeUserInterface ui;
    ShowEmptyTrackColumn(ui, 16);
    EXPECT_EQ(ui.trackColumn.at(16), "0");
    // Stands for a value left by a piece with 16 tracks. Showing 8 tracks afterwards must put "0"
    // in row 8 and clear rows 9 to 16, or the old 9 would stay visible.
    ui.SetTrackColumnValue(16, "9");
    ShowEmptyTrackColumn(ui, 8);
    EXPECT_EQ(ui.trackColumn.at(8), "0");
    for (int t = 9; t <= 16; ++t) {
        EXPECT_EQ(ui.trackColumn.at(t), "") << "track " << t;
    }
}

TEST(TableMessages, EnlargingTellsTheUserWhenMemoryRunsOut)
{
    testing::FakeUserInterface ui;
    Piece piece;
    piece.header.trackCount = 2;
    piece.header.itemsPerTrack = 5;
    ASSERT_TRUE(AllocatePiece(piece).Ok());
    EXPECT_TRUE(EnlargePiece(piece, 2, 10, ui));
    EXPECT_TRUE(ui.messages.empty());
    // About a thousand million tracks of 32,767 items come to some 35 million million items, far
    // beyond what can be allocated.
    EXPECT_FALSE(EnlargePiece(piece, 1 << 30, 32767, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Out of Memory Error");
    // The failed call leaves the piece with the capacity of 10 from the successful one before it.
    EXPECT_EQ(piece.Capacity(), 10);
}

}  // namespace
}  // namespace sorvanta
