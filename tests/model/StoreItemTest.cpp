#include <gtest/gtest.h>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/StoreItem.h"

namespace sorvanta {
namespace {

class StoreItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        piece.header.trackCount = 3;
        piece.header.itemsPerTrack = 5;
        ASSERT_TRUE(AllocatePiece(piece).Ok());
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

    Piece piece;
};

TEST_F(StoreItemTest, StoresAtTheCurrentItemAndAdvances)
{
    piece.currentItem[2] = 3;
    piece.itemCount[2] = 4;
    ASSERT_TRUE(StoreItem(piece, 2, Work(61, 720, 80, 3)).Ok());
    EXPECT_EQ(piece.Item(2, 3), (CompiledItem{61, 720, 80, 3}));
    EXPECT_EQ(piece.currentItem[2], 4);
    EXPECT_EQ(piece.itemCount[2], 4);  // counting is the caller's
}

TEST_F(StoreItemTest, ATrackHoldsItemsPerTrackLessOneItems)
{
    // Four items fit in a capacity of five (the end marker takes record 5).
    for (int item = 1; item <= 4; ++item) {
        ASSERT_FALSE(TrackIsFull(piece, 2)) << item;
        ASSERT_TRUE(StoreItem(piece, 2, Work(60, 480, 64, item)).Ok());
        piece.itemCount[2] = item;
    }
    EXPECT_TRUE(TrackIsFull(piece, 2));
    const TableResult full = StoreItem(piece, 2, Work(62, 480, 64, 9));
    EXPECT_EQ(full.status, TableStatus::TrackFull);
    EXPECT_EQ(full.track, 2);
    EXPECT_EQ(piece.currentItem[2], 5);
    EXPECT_EQ(piece.Item(2, 5), CompiledItem{});

    // A full track still takes a replacement for an item it holds.
    piece.currentItem[2] = 2;
    EXPECT_TRUE(StoreItem(piece, 2, Work(62, 240, 64, 9)).Ok());
    EXPECT_EQ(piece.Item(2, 2).ticks, 240);
}

TEST_F(StoreItemTest, NeverWritesPastTheTables)
{
    // The capacity setting was raised but the tables not yet grown.
    piece.header.itemsPerTrack = 100;
    piece.currentItem[1] = 6;
    piece.itemCount[1] = 5;
    EXPECT_EQ(StoreItem(piece, 1, Work(60, 480, 64, 1)).status, TableStatus::TrackFull);
    EXPECT_EQ(piece.currentItem[1], 6);
}

}  // namespace
}  // namespace sorvanta
