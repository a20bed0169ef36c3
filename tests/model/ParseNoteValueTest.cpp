/*
 * Checks both forms of ParseNoteValue. The tick form adds whole ticks to the caller's count and
 * keeps the exact fraction in a TickRemainder that the caller passes from call to call; the
 * measuring form adds unrounded lengths to a double. Neither clears what the caller passes in or
 * takes back what was added before an error, so the tests set the start value themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ParseNoteValue.h"

namespace sorvanta {
namespace {

struct TickCase {
    const char* text;
    int ppqn;
    std::int64_t ticks;
};

TEST(ParseNoteValue, TickModeLengths)
{
    // A number divides the length and each dot adds half of the part before it: "e.." is 240 + 120
    // + 60 = 420, "h10" is 960 / 10 = 96. "y" at 100 is 3.125 and gives 3. Within one text the
    // fractions carry, so "q3q3q3" at 100 reaches the full 100.
    const TickCase cases[] = {
        {"q", 480, 480},   {"q.", 480, 720},     {"h", 480, 960},    {"hq", 480, 1440},
        {"q3", 480, 160},  {"e..", 480, 420},    {"y", 480, 15},     {"h.", 480, 1440},
        {"wwww", 480, 7680}, {"q.q", 480, 1200}, {"x", 480, 3840},   {"q...", 480, 900},
        {"h10", 480, 96},  {"q17", 480, 28},     {"", 480, 0},       {"q", 100, 100},
        {"e5", 100, 10},   {"y", 100, 3},        {"q3q3q3", 100, 100}, {"x...", 32767, 491505},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.ppqn));
        std::int64_t ticks = 0;
        TickRemainder remainder;
        EXPECT_EQ(ParseNoteValue(c.text, c.ppqn, ticks, remainder), NoteValueResult::Ok);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(ParseNoteValue, ThreeTripletsAt100GiveTheCarryOnTheThird)
{
    TickRemainder remainder;
    std::vector<std::int64_t> lengths;
    for (int i = 0; i < 3; ++i) {
        // Starts again at 0 for each triplet, while the remainder lives on outside the loop and
        // makes the third one 34.
        std::int64_t ticks = 0;
        ASSERT_EQ(ParseNoteValue("q3", 100, ticks, remainder), NoteValueResult::Ok);
        lengths.push_back(ticks);
    }
    EXPECT_EQ(lengths, (std::vector<std::int64_t>{33, 33, 34}));
    EXPECT_TRUE(remainder.IsZero());
}

// Sums that are whole in exact arithmetic but not in binary fractions: the
// whole tick must arrive exactly at the component that completes it.
TEST(ParseNoteValue, CarriesAreNeverLateOverLongRunsOfMixedTuplets)
{
    struct Run {
        const char* component;
        int ppqn;
        int count;
        std::int64_t total;
    };
    // Each count makes the sum whole, such as 97/44 * 11000 = 24250, so the remainder must end at
    // zero.
    const Run runs[] = {
        {"q3", 100, 3000, 100000},  // 100/3 each
        {"e7", 480, 7000, 240000},  // 240/7 each
        {"y5", 100, 5000, 3125},    // 0.625 each
        {"s11", 97, 11000, 24250},  // 97/44 each
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.component);
        TickRemainder remainder;
        std::int64_t total = 0;
        for (int i = 0; i < run.count; ++i) {
            ASSERT_EQ(ParseNoteValue(run.component, run.ppqn, total, remainder), NoteValueResult::Ok);
        }
        EXPECT_EQ(total, run.total);
        EXPECT_TRUE(remainder.IsZero());
    }

    // Tuplets 3, 5, 7 mixed: 1/3 + 1/5 + 7/15 of a quarter at 1 tick per
    // quarter is exactly one tick; the carry comes at the last component.
    TickRemainder remainder;
    // q3 and q5 leave 8/15 and each q15 adds 1/15, so the seventh, i == 6, completes the tick.
    std::int64_t ticks = 0;
    ASSERT_EQ(ParseNoteValue("q3q5", 1, ticks, remainder), NoteValueResult::Ok);
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(ParseNoteValue("q15", 1, ticks, remainder), NoteValueResult::Ok);
        EXPECT_EQ(ticks, i == 6 ? 1 : 0) << "after component " << i;
    }
    EXPECT_TRUE(remainder.IsZero());
}

TEST(ParseNoteValue, SyntaxErrors)
{
    // Three dots are the most allowed, a tuplet number may not start with 0, and no dot may follow
    // it. "qQ" shows that a good first component does not save the text.
    const char* texts[] = {"q....", "q0", "h01", "Q", "k", "q.3.", "3", ".", "q-", "q 3", "qQ"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::int64_t ticks = 0;
        TickRemainder remainder;
        EXPECT_EQ(ParseNoteValue(text, 480, ticks, remainder), NoteValueResult::Error);
    }
}

TEST(ParseNoteValue, ErrorKeepsWhatTheComponentsBeforeItAdded)
{
    std::int64_t ticks = 0;
    TickRemainder remainder;
    // q3 adds 33 1/3 and h adds 200 before Z is refused, which leaves 233 and 1/3.
    EXPECT_EQ(ParseNoteValue("q3hZ", 100, ticks, remainder), NoteValueResult::Error);
    EXPECT_EQ(ticks, 233);
    EXPECT_EQ(remainder.Numerator(), 1u);
    EXPECT_EQ(remainder.Denominator(), 3u);
}

TEST(ParseNoteValue, UpperLimitIsNinetyNineMillionTicks)
{
    // 99,999,999 is allowed, one more is not; the limit counts what the
    // caller's workTicks held before.
    std::int64_t ticks = 99'999'999 - 480;
    TickRemainder remainder;
    EXPECT_EQ(ParseNoteValue("q", 480, ticks, remainder), NoteValueResult::Ok);
    EXPECT_EQ(ticks, 99'999'999);
    EXPECT_EQ(ParseNoteValue("y", 480, ticks, remainder), NoteValueResult::Error);
    // Without this the count would still stand at the limit. Ten x at 32767 come to 2,621,360,
    // well below it.
    ticks = 0;
    EXPECT_EQ(ParseNoteValue("xxxxxxxxxx", 32767, ticks, remainder), NoteValueResult::Ok);
}

TEST(ParseNoteValue, MeasuringModeAddsUnroundedLengthsWithoutLimit)
{
    struct Case {
        const char* text;
        double base;
        double length;
    };
    // The base is the length of x, so q is an eighth of it and w a half: w at 32 gives 16.
    const Case cases[] = {
        {"q", 8, 1},       {"q.", 8, 1.5},   {"h.", 8, 3},     {"q3", 8, 1.0 / 3},
        {"q...", 8, 1.875}, {"hq", 8, 3},    {"", 8, 0},       {"w", 32, 16},
        {"xxxxxxxxxx", 1e9, 1e10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 0.5 shows that lengths are added and not assigned.
        double accumulator = 0.5;
        EXPECT_EQ(ParseNoteValue(c.text, c.base, accumulator), NoteValueResult::Ok);
        EXPECT_DOUBLE_EQ(accumulator, 0.5 + c.length);
    }
    double accumulator = 0;
    // Both quarters, 1 each, are already added when the 0 is refused, so 2 remains.
    EXPECT_EQ(ParseNoteValue("qq0", 8.0, accumulator), NoteValueResult::Error);
    EXPECT_DOUBLE_EQ(accumulator, 2);
}

}  // namespace
}  // namespace sorvanta
