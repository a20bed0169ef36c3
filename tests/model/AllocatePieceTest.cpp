/*
 * Checks that AllocatePiece and EnlargePiece set up a piece's tables, and that a request too large
 * for memory is refused with the old tables intact.
 */
#include <gtest/gtest.h>

#include "model/AllocatePiece.h"
#include "model/EnlargePiece.h"
#include "model/Piece.h"

namespace sorvanta {
namespace {

TEST(AllocatePiece, DefaultPieceHasEmptyTracksAndZeroRowAndColumn)
{
    Piece piece;
    ASSERT_TRUE(AllocatePiece(piece).Ok());
    ASSERT_EQ(piece.TrackCount(), 16);
    EXPECT_EQ(piece.Capacity(), 2000);
    // Starts at 0 because the tables have a spare row and column 0 before the tracks and items,
    // which count from 1.
    for (int t = 0; t <= 16; ++t) {
        EXPECT_EQ(piece.itemCount[t], 0);
        EXPECT_EQ(piece.currentItem[t], 1);
        EXPECT_EQ(piece.Item(t, 0), CompiledItem{});
    }
}

TEST(AllocatePiece, RefusesAPieceTooLargeForMemoryAndKeepsTheTablesBefore)
{
    Piece piece;
    piece.header.itemsPerTrack = 2000;
    piece.header.trackCount = 16;
    ASSERT_TRUE(AllocatePiece(piece).Ok());
    piece.header.trackCount = 1 << 30;  // far more tracks than any machine can hold
    piece.header.itemsPerTrack = 32767;
    EXPECT_EQ(AllocatePiece(piece).status, TableStatus::OutOfMemory);
    // The header already asks for the huge size, so these calls must report the tables really
    // held, not the header.
    EXPECT_EQ(piece.TrackCount(), 16);
    EXPECT_EQ(piece.Capacity(), 2000);
}

TEST(EnlargePiece, KeepsTheItemsOrRefusesWhenMemoryRunsOut)
{
    Piece piece;
    piece.header.trackCount = 2;
    piece.header.itemsPerTrack = 5;
    ASSERT_TRUE(AllocatePiece(piece).Ok());
    piece.Item(2, 3) = CompiledItem{61, 480, 64, 1};
    piece.itemCount[2] = 3;

    ASSERT_TRUE(EnlargePiece(piece, 4, 10).Ok());
    EXPECT_EQ(piece.TrackCount(), 4);
    EXPECT_EQ(piece.Capacity(), 10);
    EXPECT_EQ(piece.Item(2, 3), (CompiledItem{61, 480, 64, 1}));
    EXPECT_EQ(piece.itemCount[2], 3);

    // About 35 million million items are asked for. The refusal must come before the present
    // tables are given up, or item (2, 3) would be lost.
    EXPECT_EQ(EnlargePiece(piece, 1 << 30, 32767).status, TableStatus::OutOfMemory);
    EXPECT_EQ(piece.TrackCount(), 4);
    EXPECT_EQ(piece.Item(2, 3), (CompiledItem{61, 480, 64, 1}));
}

}  // namespace
}  // namespace sorvanta
