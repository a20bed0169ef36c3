#include <gtest/gtest.h>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

TEST(AllocatePiece, DefaultPieceHasEmptyTracksAndZeroRowAndColumn)
{
    testing::FakeUserInterface ui;
    Piece piece;
    ASSERT_TRUE(AllocatePiece(piece, ui));
    ASSERT_EQ(piece.TrackCount(), 16);
    EXPECT_EQ(piece.Capacity(), 2000);
    for (int t = 0; t <= 16; ++t) {
        EXPECT_EQ(piece.itemCount[t], 0);
        EXPECT_EQ(piece.currentItem[t], 1);
        EXPECT_EQ(piece.Item(t, 0), CompiledItem{});
    }
    EXPECT_EQ(ui.trackColumn.at(16), "0");
    EXPECT_TRUE(ui.messages.empty());
}

TEST(AllocatePiece, APieceWithFewerTracksBlanksTheRowsOfThePieceBefore)
{
    testing::FakeUserInterface ui;
    Piece piece;
    ASSERT_TRUE(AllocatePiece(piece, ui));
    ui.SetTrackColumnValue(16, "9");
    piece.header.trackCount = 8;
    ASSERT_TRUE(AllocatePiece(piece, ui));
    EXPECT_EQ(ui.trackColumn.at(8), "0");
    for (int t = 9; t <= 16; ++t) {
        EXPECT_EQ(ui.trackColumn.at(t), "") << "track " << t;
    }
}

TEST(AllocatePiece, RefusesAPieceTooLargeForMemoryWithTheOutOfMemoryMessage)
{
    testing::FakeUserInterface ui;
    Piece piece;
    piece.header.itemsPerTrack = 2000;
    piece.header.trackCount = 16;
    ASSERT_TRUE(AllocatePiece(piece, ui));
    piece.header.trackCount = 1 << 30;  // far more tracks than any machine can hold
    piece.header.itemsPerTrack = 32767;
    EXPECT_FALSE(AllocatePiece(piece, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Reduce the number of items and/or tracks under Miscellaneous");
    EXPECT_EQ(ui.messages[0].title, "Out of Memory Error");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    // The tables of the piece before stay as they were.
    EXPECT_EQ(piece.TrackCount(), 16);
}

}  // namespace
}  // namespace sorvanta
