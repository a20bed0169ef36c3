#include <gtest/gtest.h>

#include "model/TickRemainder.h"

namespace sorvanta {
namespace {

TEST(TickRemainder, CarriesExactlyWhenTheFractionsMakeAWholeTick)
{
    TickRemainder remainder;
    EXPECT_EQ(remainder.Add(1, 3), 0);
    EXPECT_EQ(remainder.Add(1, 5), 0);
    EXPECT_EQ(remainder.Add(2, 15), 0);  // 2/3 so far
    EXPECT_EQ(remainder.Add(1, 3), 1);
    EXPECT_TRUE(remainder.IsZero());
    EXPECT_EQ(remainder.Denominator(), 1u);

    EXPECT_EQ(remainder.Add(3, 4), 0);
    EXPECT_EQ(remainder.Add(3, 4), 1);
    EXPECT_EQ(remainder.Numerator(), 1u);
    EXPECT_EQ(remainder.Denominator(), 2u);
}

TEST(TickRemainder, AFractionTooFineToKeepIsRoundedUpSoNoCarryComesLate)
{
    // Two large primes whose product passes the largest kept denominator.
    constexpr std::uint64_t p = 2147483647;  // 2^31 - 1
    constexpr std::uint64_t q = 4294967291;  // 2^32 - 5
    TickRemainder remainder;
    EXPECT_EQ(remainder.Add(1, p), 0);
    EXPECT_EQ(remainder.Add(1, q), 0);
    EXPECT_LE(remainder.Denominator(), TickRemainder::maximumDenominator);
    // Exactly 1 + 1/q now: the whole tick is due.
    EXPECT_EQ(remainder.Add(p - 1, p), 1);
    // Exactly 2 now: the second is due too.
    EXPECT_EQ(remainder.Add(q - 1, q), 1);
    EXPECT_LT(remainder.Value(), 1e-15);
}

}  // namespace
}  // namespace sorvanta
