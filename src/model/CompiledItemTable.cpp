/*
 * Manages a grid of compiled items held as lists of block pointers, one list per track. Reset and
 * Grow first ask CouldHold, then build the new lists aside and move them in last, so a failed
 * allocation leaves the table as it was. Rows and items run from 0 up to and including the given
 * numbers, hence the + 1 in the sizes. No items are allocated here except when copying; a null
 * block stands for 1024 zero items.
 */
#include "model/CompiledItemTable.h"

#include <algorithm>
#include <new>
#include <utility>

#include <unistd.h>

namespace sorvanta {
namespace {

// Linux overcommits memory: a table larger than the machine would be granted
// and the program killed later when it is touched. Refuse it up front.
bool FitsInPhysicalMemory(std::size_t cellCount)
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return true;  // unknown: let the allocation decide
    }
    const std::size_t physical = static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
    // Dividing the memory, rather than multiplying the cell count, keeps a huge count from
    // overflowing and passing the test.
    return cellCount <= physical / sizeof(CompiledItem);
}

std::size_t CellCount(int tracks, int capacity)
{
    return (static_cast<std::size_t>(tracks) + 1) * (static_cast<std::size_t>(capacity) + 1);
}

// Capacity 1023 needs one block; capacity 1024 needs two, since item 1024 is the first of the
// second block.
std::size_t BlocksFor(int capacity)
{
    return static_cast<std::size_t>(capacity) / CompiledItemTable::blockSize + 1;
}

}  // namespace

bool CompiledItemTable::CouldHold(int tracks, int capacity)
{
    return FitsInPhysicalMemory(CellCount(tracks, capacity));
}

CompiledItemTable::CompiledItemTable(const CompiledItemTable& other) : itemCapacity(other.itemCapacity)
{
    trackBlocks.resize(other.trackBlocks.size());
    for (std::size_t t = 0; t < trackBlocks.size(); ++t) {
        trackBlocks[t].resize(other.trackBlocks[t].size());
        for (std::size_t b = 0; b < trackBlocks[t].size(); ++b) {
            // A block never written stays null in the copy too, so copying costs only the blocks
            // in use.
            if (const auto& block = other.trackBlocks[t][b]) {
                trackBlocks[t][b] = std::make_unique<CompiledItem[]>(blockSize);
                std::copy(block.get(), block.get() + blockSize, trackBlocks[t][b].get());
            }
        }
    }
}

CompiledItemTable& CompiledItemTable::operator=(const CompiledItemTable& other)
{
    if (this != &other) {
        // If making the copy throws, this table has not been touched yet.
        CompiledItemTable copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CompiledItemTable::Reset(int tracks, int capacity)
{
    const std::size_t rows = static_cast<std::size_t>(tracks) + 1;
    if (!CouldHold(tracks, capacity)) {
        throw std::bad_alloc();
    }
    std::vector<std::vector<std::unique_ptr<CompiledItem[]>>> fresh(rows);
    for (auto& blocks : fresh) {
        blocks.resize(BlocksFor(capacity));
    }
    trackBlocks = std::move(fresh);
    itemCapacity = capacity;
}

void CompiledItemTable::Grow(int tracks, int capacity)
{
    // A table never sized reports -1 for both numbers, so the requested ones win here.
    const int newTracks = std::max(Tracks(), tracks);
    const int newCapacity = std::max(itemCapacity, capacity);
    const std::size_t rows = static_cast<std::size_t>(newTracks) + 1;
    if (!CouldHold(newTracks, newCapacity)) {
        throw std::bad_alloc();
    }
    // The new block lists are made first, so a failure changes nothing.
    std::vector<std::vector<std::unique_ptr<CompiledItem[]>>> grown(rows);
    for (auto& blocks : grown) {
        blocks.resize(BlocksFor(newCapacity));
    }
    for (std::size_t t = 0; t < trackBlocks.size(); ++t) {
        for (std::size_t b = 0; b < trackBlocks[t].size(); ++b) {
            // Only the pointer moves, so references to items survive the growth and each block
            // keeps its track and block index.
            grown[t][b] = std::move(trackBlocks[t][b]);
        }
    }
    trackBlocks = std::move(grown);
    itemCapacity = newCapacity;
}

void CompiledItemTable::ClearTrack(int track)
{
    for (auto& block : trackBlocks[static_cast<std::size_t>(track)]) {
        // The list keeps its length with null entries, so the track can be written again without a
        // Reset.
        block.reset();
    }
}

}  // namespace sorvanta
