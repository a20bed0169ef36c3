#include <gtest/gtest.h>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/StoreItem.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

class StoreItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        piece.header.trackCount = 3;
        piece.header.itemsPerTrack = 5;
        ASSERT_TRUE(AllocatePiece(piece, ui));
    }

    WorkItem Work(int key, std::int64_t ticks, int value, int bar)
    {
        WorkItem work;
        work.workKey = key;
        work.workTicks = ticks;
        work.workValue = value;
        work.workBar = bar;
        return work;
    }

    testing::FakeUserInterface ui;
    Piece piece;
};

TEST_F(StoreItemTest, StoresAtTheCurrentItemAndAdvances)
{
    piece.currentItem[2] = 3;
    piece.itemCount[2] = 4;
    ASSERT_TRUE(StoreItem(piece, 2, Work(61, 720, 80, 3), ui));
    EXPECT_EQ(piece.Item(2, 3), (CompiledItem{61, 720, 80, 3}));
    EXPECT_EQ(piece.currentItem[2], 4);
    EXPECT_EQ(piece.itemCount[2], 4);  // counting is the caller's
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StoreItemTest, ATrackHoldsItemsPerTrackLessOneItems)
{
    // Four items fit in a capacity of five (the end marker takes record 5).
    for (int item = 1; item <= 4; ++item) {
        ASSERT_FALSE(TrackIsFull(piece, 2)) << item;
        ASSERT_TRUE(StoreItem(piece, 2, Work(60, 480, 64, item), ui));
        piece.itemCount[2] = item;
    }
    EXPECT_TRUE(TrackIsFull(piece, 2));
    EXPECT_FALSE(StoreItem(piece, 2, Work(62, 480, 64, 9), ui));
    EXPECT_EQ(piece.currentItem[2], 5);
    EXPECT_EQ(piece.Item(2, 5), CompiledItem{});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set Parameters to "
              "try to increase capacity.");
    EXPECT_EQ(ui.messages[0].title, "Space Limitation");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);

    // A full track still takes a replacement for an item it holds.
    piece.currentItem[2] = 2;
    EXPECT_TRUE(StoreItem(piece, 2, Work(62, 240, 64, 9), ui));
    EXPECT_EQ(piece.Item(2, 2).ticks, 240);
}

TEST_F(StoreItemTest, NeverWritesPastTheTables)
{
    // The capacity setting was raised but the tables not yet grown.
    piece.header.itemsPerTrack = 100;
    piece.currentItem[1] = 6;
    piece.itemCount[1] = 5;
    EXPECT_FALSE(StoreItem(piece, 1, Work(60, 480, 64, 1), ui));
    EXPECT_EQ(piece.currentItem[1], 6);
}

}  // namespace
}  // namespace sorvanta
