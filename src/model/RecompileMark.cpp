/*
 * Keeps one mark per track in piece.recompileMarks, indexed by track number. MarkRecompiled stores
 * the present ppqn, adjustFactor and a hash of the items; RecompiledMarkOf hashes the items again
 * and returns the mark only while all three still agree, so code that writes items need not report
 * it.
 */
#include "model/RecompileMark.h"

#include "model/Piece.h"

namespace sorvanta {
namespace {

// A 64-bit mix of every item: a changed key, length, value or bar, a moved
// item or another count changes it.
std::uint64_t Fingerprint(const Piece& piece, int track)
{
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    const int count = piece.itemCount[track];
    std::uint64_t hash = static_cast<std::uint64_t>(count) * multiplier;
    for (int i = 1; i <= count; ++i) {
        const CompiledItem& item = piece.Item(track, i);
        // Each field goes through its unsigned type first, or a negative one would sign-extend
        // over the higher bits.
        const std::uint64_t word = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(item.key)) << 48) ^
                                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.ticks)) << 16) ^
                                   static_cast<std::uint16_t>(item.value) ^
                                   (static_cast<std::uint64_t>(static_cast<std::uint16_t>(item.bar)) << 32);
        hash = (hash ^ word) * multiplier;
        // Multiplying carries differences only towards higher bits; this brings them back down.
        hash ^= hash >> 29;
    }
    return hash;
}

bool HasTrack(const Piece& piece, int track) { return track >= 1 && track <= piece.TrackCount(); }

}  // namespace

void MarkRecompiled(Piece& piece, int track, bool wholeTicks)
{
    if (!HasTrack(piece, track)) {
        return;
    }
    if (piece.recompileMarks.size() <= static_cast<std::size_t>(track)) {
        // Entries added here are unset, so tracks below this one still count as not recompiled.
        piece.recompileMarks.resize(static_cast<std::size_t>(track) + 1);
    }
    piece.recompileMarks[static_cast<std::size_t>(track)] = {true, piece.header.ppqn, piece.header.adjustFactor,
                                                             wholeTicks, Fingerprint(piece, track)};
}

void ForgetRecompiled(Piece& piece, int track)
{
    if (track >= 0 && static_cast<std::size_t>(track) < piece.recompileMarks.size()) {
        piece.recompileMarks[static_cast<std::size_t>(track)] = {};
    }
}

const RecompileMark* RecompiledMarkOf(const Piece& piece, int track)
{
    if (!HasTrack(piece, track) || static_cast<std::size_t>(track) >= piece.recompileMarks.size()) {
        return nullptr;
    }
    const RecompileMark& mark = piece.recompileMarks[static_cast<std::size_t>(track)];
    // The cheap comparisons come first, since the fingerprint walks every item.
    if (!mark.set || mark.ppqn != piece.header.ppqn || mark.adjustFactor != piece.header.adjustFactor ||
        mark.fingerprint != Fingerprint(piece, track)) {
        return nullptr;
    }
    // Points into the vector, so it dangles once MarkRecompiled makes that grow.
    return &mark;
}

}  // namespace sorvanta
