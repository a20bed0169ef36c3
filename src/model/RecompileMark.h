#pragma once

#include <cstdint>

namespace sorvanta {

struct Piece;

// What a full recompile of a track left behind, so that a later edit can
// tell whether the track's items in memory are still exactly those that
// recompiling its file gives, and may then compile only what it changed.
// Anything that writes the items without recompiling changes the
// fingerprint; what changes the records without recompiling forgets the mark.
struct RecompileMark {
    bool set = false;
    int ppqn = 0;          // the piece values the items were compiled with
    int adjustFactor = 0;
    // No fraction of a tick was carried from one item to the next: every
    // item began with the carry at 0, so an item compiles to the same ticks
    // wherever it stands.
    bool wholeTicks = false;
    std::uint64_t fingerprint = 0;  // of the item count and every item
};

// Marks the track as just recompiled from its file, with its items as they
// are now.
void MarkRecompiled(Piece& piece, int track, bool wholeTicks);
void ForgetRecompiled(Piece& piece, int track);
// The track was recompiled with the piece's present values and its items
// have not changed since; nothing when it was not.
const RecompileMark* RecompiledMarkOf(const Piece& piece, int track);

}  // namespace sorvanta
