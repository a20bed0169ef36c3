/*
 * Scales generator draws to a whole-number range and mixes fresh seeds.
 */
#include "edits/PassageRandom.h"

#include <chrono>

namespace sorvanta {

int PassageRandom::Next(int lower, int upper)
{
    // Widening before the subtraction keeps extreme limits from overflowing. For 1 to 6 the span
    // is 6, and a draw of 2^31 gives 1 + 3 = 4.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(upper) - lower + 1);
    const std::uint64_t draw = engine();  // 0 .. 2^32 - 1
    return static_cast<int>(lower + static_cast<std::int64_t>((draw * span) >> 32));
}

std::uint32_t FreshSeed()
{
    std::random_device entropy;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return entropy() ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

}  // namespace sorvanta
