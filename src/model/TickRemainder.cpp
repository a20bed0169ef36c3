#include "model/TickRemainder.h"

namespace sorvanta {
namespace {

using Wide = unsigned __int128;

Wide Gcd(Wide a, Wide b)
{
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// ceil(numerator / denominator * 2^62) for numerator < denominator, by long
// division, since numerator * 2^62 may not fit even in 128 bits.
std::uint64_t ScaledUp(Wide numerator, Wide denominator)
{
    std::uint64_t quotient = 0;
    for (int bit = 0; bit < 62; ++bit) {
        numerator <<= 1;
        quotient <<= 1;
        if (numerator >= denominator) {
            numerator -= denominator;
            quotient |= 1;
        }
    }
    return numerator != 0 ? quotient + 1 : quotient;
}

}  // namespace

std::int64_t TickRemainder::Add(std::uint64_t numerator, std::uint64_t denominator)
{
    if (numerator == 0) {
        return 0;
    }
    // Both denominators are at most 2^62, so every product fits in 128 bits.
    Wide sumNumerator = Wide{heldNumerator} * denominator + Wide{numerator} * heldDenominator;
    Wide sumDenominator = Wide{heldDenominator} * denominator;
    const Wide common = Gcd(sumNumerator, sumDenominator);
    sumNumerator /= common;
    sumDenominator /= common;

    // Each part is below one tick, so the sum carries at most one.
    std::int64_t carried = 0;
    if (sumNumerator >= sumDenominator) {
        sumNumerator -= sumDenominator;
        carried = 1;
    }
    if (sumDenominator > maximumDenominator) {
        std::uint64_t scaled = ScaledUp(sumNumerator, sumDenominator);
        if (scaled == maximumDenominator) {
            // Rounded up to a whole tick: carry it now rather than later.
            scaled = 0;
            ++carried;
        }
        sumNumerator = scaled;
        sumDenominator = maximumDenominator;
        const Wide power = Gcd(sumNumerator, sumDenominator);
        sumNumerator /= power;
        sumDenominator /= power;
    }
    {
        heldNumerator = static_cast<std::uint64_t>(sumNumerator);
        heldDenominator = heldNumerator == 0 ? 1 : static_cast<std::uint64_t>(sumDenominator);
    }
    return carried;
}

}  // namespace sorvanta
