#pragma once

#include <cstdint>
#include <random>

namespace sorvanta {

// The random values of Randomize a Passage. The generator is std::mt19937,
// whose sequence the C++ standard fixes for a given seed; each value is
// lower + floor(draw x (upper - lower + 1) / 2^32) for the next 32-bit draw
// (the draw read as a fraction of 1, scaled to the range), so one seed gives
// the same values on every machine, in the window and on the command line.
class PassageRandom {
public:
    explicit PassageRandom(std::uint32_t seed) : engine(seed) {}

    // A whole number from lower to upper, both included (lower <= upper).
    int Next(int lower, int upper);

private:
    std::mt19937 engine;
};

// A seed for a randomize the user gave none for: from the clock and the
// system's entropy, so two runs differ.
std::uint32_t FreshSeed();

}  // namespace sorvanta
