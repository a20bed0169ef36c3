/*
 * Copies the key, ticks, value and bar number of a generated piece's items straight into a Piece's
 * tables, so that work on compiled items can be timed without track files.
 */
#pragma once

// The bench piece as RecalculateTracks would leave it in memory.

#include <string>

#include "MidiBenchPiece.h"
#include "model/AllocatePiece.h"
#include "model/Piece.h"

namespace bench {

inline sorvanta::Piece CompiledPiece(const BenchPiece& bench)
{
    sorvanta::Piece piece;
    const int capacity = bench.itemsPerTrack + 1;
    piece.header.itemsPerTrack = capacity;
    sorvanta::ReplaceWithEmptyTables(piece, Tracks, capacity);
    for (int t = 1; t <= Tracks; ++t) {
        const auto& items = bench.tracks[t];
        for (std::size_t i = 0; i < items.size(); ++i) {
            piece.Item(t, static_cast<int>(i) + 1) = {static_cast<std::int16_t>(items[i].key), items[i].ticks,
                                                      static_cast<std::int16_t>(items[i].value),
                                                      static_cast<std::int16_t>(std::stoi(items[i].bar))};
        }
        // Items are numbered from 1, so currentItem ends one past the last: 32766 items give
        // 32767, which is also the capacity set above.
        piece.itemCount[t] = static_cast<int>(items.size());
        piece.currentItem[t] = piece.itemCount[t] + 1;
    }
    return piece;
}

}  // namespace bench
