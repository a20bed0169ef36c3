/*
 * Checks how SpreadCorrection shares a surplus or shortage of ticks among the entries of an event
 * list, and when it reports that it could not place them all. Rests supplies plain lists, and
 * Changes turns the difference between the list before and after into a short string that a table
 * row can state.
 */
#include "midi/SpreadCorrection.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

// Entry i stands at index i - 1 and carries i in its last field, which is why the hand-made
// replacements below number themselves too.
std::vector<MidiEvent> Rests(int count, int ticks = 120)
{
    std::vector<MidiEvent> list;
    for (int i = 1; i <= count; ++i) {
        list.push_back({0, 0, ticks, i});
    }
    return list;
}

// The change of each entry's ticks, as a string of signed digits: "+00+00+000".
std::string Changes(const std::vector<MidiEvent>& before, const std::vector<MidiEvent>& after)
{
    std::string text;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int change = after[i].ticks - before[i].ticks;
        if (change == 0) {
            text += '0';
            continue;
        }
        // Only changed entries get a sign, which keeps the string readable without separators:
        // "+100" is +1, 0, 0.
        text += change > 0 ? '+' : '-';
        text += std::to_string(std::abs(change));
    }
    return text;
}

TEST(SpreadCorrection, SpreadsEvenlyOverAdjustableEntries)
{
    struct Case {
        const char* name;
        std::vector<MidiEvent> list;
        int itemCount;
        int difference;
        const char* changes;
    };
    std::vector<MidiEvent> withPedals = Rests(10);
    withPedals[3] = {128, 127, 0, 4};   // a pedal takes no time
    withPedals[6] = {0, 0, 0, 7};       // nor does a rest of no length
    std::vector<MidiEvent> withMeter = Rests(4);
    withMeter[0] = {140, 4, 3, 1};  // METER 3/4 keeps its top number
    std::vector<MidiEvent> onlyFirst = Rests(6);
    for (int i = 1; i < 6; ++i) {
        onlyFirst[i] = {128, 0, 0, i + 1};
    }
    // The rows fit a whole-number step of itemCount / |difference|: 10 / 3 = 3 gives entries 1, 4
    // and 7. With a pedal at 4 the tick moves on to 5, and the next step is counted from there, to
    // 8.
    const Case cases[] = {
        {"10 items, +3: entries 1, 4 and 7", Rests(10), 10, +3, "+100+100+1000"},
        {"10 items, -3", Rests(10), 10, -3, "-100-100-1000"},
        {"skips what takes no time", withPedals, 10, +3, "+1000+100+100"},
        {"a second pass starts at entry 2", Rests(5), 5, +4, "+1+1+1+10"},
        {"past the end of the list", Rests(7), 10, +3, "+100+100+1"},
        {"step 0 gives every tick to one entry", Rests(3), 3, +5, "+500"},
        {"a meter is never adjusted", withMeter, 4, +2, "0+10+1"},
        {"the only adjustable entry takes them all", onlyFirst, 6, +3, "+300000"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Works on a copy, since Changes still needs row.list as it was before.
        std::vector<MidiEvent> list = row.list;
        EXPECT_TRUE(SpreadCorrection(list, row.itemCount, row.difference));
        EXPECT_EQ(Changes(row.list, list), row.changes);
    }
}

TEST(SpreadCorrection, EndsWhenNothingIsLeftToAdjust)
{
    std::vector<MidiEvent> pedalsOnly = {{128, 127, 0, 1}, {128, 0, 0, 2}};
    EXPECT_FALSE(SpreadCorrection(pedalsOnly, 2, +3));
    std::vector<MidiEvent> oneTick = {{0, 0, 1, 1}};
    EXPECT_FALSE(SpreadCorrection(oneTick, 1, -2));  // its one tick is taken, then nothing is left
    EXPECT_EQ(oneTick[0].ticks, 0);
    // With no entries at all the call must still return, and report the tick as not placed.
    std::vector<MidiEvent> empty;
    EXPECT_FALSE(SpreadCorrection(empty, 0, 1));
}

}  // namespace
}  // namespace sorvanta
