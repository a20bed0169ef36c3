#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/CompiledItem.h"

namespace sorvanta {

// The compiled items of every track, tracks 0..tracks and items 0..capacity.
// Memory follows the items actually stored, not the capacity: a track holds
// blocks of items, made zero-filled when an item in them is first written.
// Blocks never move, so a reference to an item stays good while others are
// written (copying one item over another reads and writes two of them).
class CompiledItemTable {
public:
    static constexpr std::size_t blockSize = 1024;

    CompiledItemTable() = default;
    // A copy holds copies of the blocks; a piece stays a value.
    CompiledItemTable(const CompiledItemTable& other);
    CompiledItemTable& operator=(const CompiledItemTable& other);
    CompiledItemTable(CompiledItemTable&&) noexcept = default;
    CompiledItemTable& operator=(CompiledItemTable&&) noexcept = default;
    ~CompiledItemTable() = default;

    int Tracks() const { return static_cast<int>(trackBlocks.size()) - 1; }
    int Capacity() const { return itemCapacity; }

    // The item for writing; its block is made on first use. Throws
    // std::bad_alloc when memory runs out.
    CompiledItem& At(int track, int item)
    {
        std::unique_ptr<CompiledItem[]>& block = trackBlocks[track][Block(item)];
        if (!block) {
            block = std::make_unique<CompiledItem[]>(blockSize);
        }
        return block[Offset(item)];
    }
    // The item for reading; zero where nothing was written.
    const CompiledItem& At(int track, int item) const
    {
        const std::unique_ptr<CompiledItem[]>& block = trackBlocks[track][Block(item)];
        return block ? block[Offset(item)] : empty;
    }

    // Whether a table of tracks x capacity with every item stored could fit
    // in the machine's memory at all.
    static bool CouldHold(int tracks, int capacity);

    // An empty table of that size; nothing of the old one is kept. Throws
    // std::bad_alloc, leaving the table as it was, when the full table could
    // never fit in the machine's memory.
    void Reset(int tracks, int capacity);
    // Room for at least tracks x capacity, keeping every item; never shrinks.
    // Throws std::bad_alloc, leaving the table as it was.
    void Grow(int tracks, int capacity);
    // Every item of the track back to zero, its memory given back.
    void ClearTrack(int track);

private:
    static std::size_t Block(int item) { return static_cast<std::size_t>(item) / blockSize; }
    static std::size_t Offset(int item) { return static_cast<std::size_t>(item) % blockSize; }

    std::vector<std::vector<std::unique_ptr<CompiledItem[]>>> trackBlocks;
    int itemCapacity = -1;
    static inline const CompiledItem empty{};
};

}  // namespace sorvanta
