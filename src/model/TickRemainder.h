#pragma once

#include <cstdint>

namespace sorvanta {

// The fraction of a tick not yet given to any note-value component, kept as
// an exact fraction numerator / denominator (0 <= numerator < denominator),
// so three thirds of a tick always make one whole tick at the third.
//
// Fractions are reduced after every addition. Component lengths have
// denominators of at most 256 times the tuplet number, so the denominator
// only grows when many different tuplets leave fractions behind without
// completing a tick. Should a reduced denominator ever pass 2^62, the
// fraction is rounded up to the next 2^-62 of a tick: a carry may then come
// that tiny amount early, never late.
class TickRemainder {
public:
    static constexpr std::uint64_t maximumDenominator = std::uint64_t{1} << 62;

    // Adds numerator / denominator of a tick (numerator < denominator,
    // denominator <= maximumDenominator) and returns the whole ticks that the
    // sum now holds (0 or 1); the fraction left stays behind.
    std::int64_t Add(std::uint64_t numerator, std::uint64_t denominator);

    void Reset() { *this = TickRemainder{}; }
    bool IsZero() const { return heldNumerator == 0; }
    std::uint64_t Numerator() const { return heldNumerator; }
    std::uint64_t Denominator() const { return heldDenominator; }
    double Value() const { return static_cast<double>(heldNumerator) / static_cast<double>(heldDenominator); }

    bool operator==(const TickRemainder&) const = default;

private:
    std::uint64_t heldNumerator = 0;
    std::uint64_t heldDenominator = 1;
};

}  // namespace sorvanta
