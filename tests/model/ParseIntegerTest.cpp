/*
 * Checks that ParseStrictInteger gives a number only when the whole text is plain digits and the
 * value lies within the two limits, which themselves belong to the range.
 */
#include "model/ParseInteger.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

TEST(ParseStrictInteger, TakesDigitsOnlyAndWithinTheRange)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Leading zeros are allowed, so "007" is 7, while a sign or a blank refuses the text even if
    // the number would fit.
    const Case cases[] = {
        {"0", 0},
        {"127", 127},
        {"007", 7},
        {"128", std::nullopt},  // above the range
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {"1e308", std::nullopt},
        {"1e400", std::nullopt},
        {"1.0", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"+5", std::nullopt},
        {"-0", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999999999999999", std::nullopt},  // beyond 64 bits, no overflow
        {"\xd9\xa3", std::nullopt},                 // a digit of another script
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseStrictInteger(c.text, 0, 127), c.value) << "'" << c.text << "'";
    }
    EXPECT_EQ(ParseStrictInteger("0", 1, 128), std::nullopt);
    // The largest 64-bit value must pass, and one more must be refused rather than wrap round.
    EXPECT_EQ(ParseStrictInteger("9223372036854775807", 0, INT64_MAX), INT64_MAX);
    EXPECT_EQ(ParseStrictInteger("9223372036854775808", 0, INT64_MAX), std::nullopt);
}

}  // namespace
}  // namespace sorvanta
