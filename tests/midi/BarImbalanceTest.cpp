/*
 * Tests how a piece is measured bar by bar against its meter and how each difference is put into
 * words. Bar stamps a bar number on a group of items, Bars joins the groups into one track, and
 * MakePiece makes of the tracks the piece that MeasureBars reads. The table passes the reported
 * imbalances on to BarImbalanceText, so its rows test the measuring, the order and the wording
 * together. The later tests take these apart: raw tick counts, tracks left out, other resolutions,
 * ordinals and note names.
 */
#include "midi/BarImbalance.h"

#include <gtest/gtest.h>

#include "MidiTestPiece.h"
#include "midi/TicksInNoteValues.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

// Items of one bar: every item gets the bar number.
std::vector<CompiledItem> Bar(int bar, std::vector<CompiledItem> items)
{
    // The items came in by value, so stamping them cannot change a list the caller still holds.
    for (CompiledItem& item : items) {
        item.bar = static_cast<std::int16_t>(bar);
    }
    return items;
}

// The groups are joined in the order given and are not sorted by bar number, so a row can play bar
// 1 twice or leave bar 2 out.
std::vector<CompiledItem> Bars(std::initializer_list<std::vector<CompiledItem>> bars)
{
    std::vector<CompiledItem> items;
    for (const auto& bar : bars) {
        items.insert(items.end(), bar.begin(), bar.end());
    }
    return items;
}

// The tests vary only the length; at 480 ticks per quarter note N(480) is a quarter and N(1920)
// fills a bar of 4/4.
CompiledItem N(int ticks) { return Note(60, ticks, 64); }

// The two lists pair up by index. Item numbers count from 1 through the whole track and do not
// start again at each bar.
struct BarCase {
    const char* name;
    Piece piece;
    std::vector<std::string> expected;  // the report's lines, in order
    std::vector<int> firstItems;        // where each line leads
};

std::vector<BarCase> Cases()
{
    // The meter stands in track 1 alone and must hold for the other tracks too. Each bar is 4 x
    // 480 = 1920 ticks.
    const std::vector<CompiledItem> conductor44 =
        Bars({Bar(1, {Meter(4, 4), Rest(1920)}), Bar(2, {Rest(1920)}), Bar(3, {Rest(1920)}), Bar(4, {Rest(1920)})});
    // In the first row track 2 has four items in bar 1 and two in bar 2, so bar 3 starts at item
    // 7; its 3 x 480 + 240 = 1680 ticks are 240 short. Rows without a meter item are measured as
    // 4/4. In the repeat row bar 1 comes back as item 3 with 960 + 480 = 1440 ticks. A bar that is
    // left out counts as 0 ticks and shares the item number of the bar after it.
    return {
        {"AnEighthMissingInBar3",
         MakePiece({{1, conductor44},
                    {2, Bars({Bar(1, {N(480), N(480), N(480), N(480)}), Bar(2, {N(960), N(960)}),
                              Bar(3, {N(480), N(480), N(480), N(240)}), Bar(4, {N(1920)})})},
                    {3, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(3, {N(1920)}), Bar(4, {N(1920)})})}}),
         {"Track 2, bar 3: short by 1 e (240 ticks)"},
         {7}},
        {"ATripletCountedFourTimes",
         MakePiece({{2, Bars({Bar(1, {N(1920)}), Bar(2, {N(160), N(160), N(160), N(160), N(480), N(960)})})},
                    {3, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)})})}}),
         {"Track 2, bar 2: long by 1 q3 (160 ticks)"},
         {2}},
        {"AMeterChangeHoldsFromItsBarOn",
         // 3/4 from bar 2; track 3 kept writing bars of 4/4.
         MakePiece({{1, Bars({Bar(1, {Meter(4, 4), Rest(1920)}), Bar(2, {Meter(3, 4), Rest(1440)}),
                              Bar(3, {Rest(1440)})})},
                    {2, Bars({Bar(1, {N(1920)}), Bar(2, {N(1440)}), Bar(3, {N(960), N(480)})})},
                    {3, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(3, {N(1920)})})}}),
         {"Track 3, bar 2: long by 1 q (480 ticks)", "Track 3, bar 3: long by 1 q (480 ticks)"},
         {2, 3}},
        {"ARepeatTypedTwiceIsCountedByOccurrence",
         MakePiece({{2, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(1, {N(1920)}), Bar(2, {N(1920)}),
                              Bar(3, {N(1920)})})},
                    {3, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(1, {N(960), N(480)}), Bar(2, {N(1920)}),
                              Bar(3, {N(1920)})})}}),
         {"Track 3, bar 1, 2nd time: short by 1 q (480 ticks)"},
         {3}},
        {"ABarATrackLacksIsShortByAllOfIt",
         // Track 3 went from bar 1 to bar 3; the list leads to where bar 2 belongs.
         MakePiece({{2, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(3, {N(1920)})})},
                    {3, Bars({Bar(1, {N(1920)}), Bar(3, {N(1920), N(1920)})})}}),
         {"Track 3, bar 2: short by 1 w (1920 ticks)", "Track 3, bar 3: long by 1 w (1920 ticks)"},
         {2, 2}},
        {"EarliestBarFirstThenByTrack",
         MakePiece({{2, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(3, {N(1913)})})},
                    {3, Bars({Bar(1, {N(1440)}), Bar(2, {N(1920)}), Bar(3, {N(1920)})})},
                    {4, Bars({Bar(1, {N(1920)}), Bar(2, {N(1920)}), Bar(3, {N(1933)})})}}),
         {"Track 3, bar 1: short by 1 q (480 ticks)", "Track 2, bar 3: short by 7 ticks",
          "Track 4, bar 3: long by 13 ticks"},
         {1, 3, 3}},
        {"ABalancedPieceReportsNothing",
         // Meter changes, triplets, pedals and a LOCAT of a bar of its own: every bar is whole.
         MakePiece({{1, Bars({Bar(1, {Meter(3, 4), Tempo(90), Rest(1440)}), Bar(2, {Rest(1440)}),
                              Bar(3, {Meter(6, 8), Rest(1440)})})},
                    {2, Bars({Bar(0, {Locate(1)}), Bar(1, {N(160), N(160), N(160), N(960)}),
                              Bar(2, {N(720), N(720)}), Bar(3, {N(720), N(240), N(240), N(240)})})},
                    {16, Bars({Bar(1, {SusOn(), Rest(1440), SusOff()}), Bar(2, {Rest(1440)}),
                               Bar(3, {SusOn(), Rest(1440)})})}}),
         {},
         {}},
    };
}

TEST(MeasureBars, FindsEveryBarThatIsNotWhole)
{
    for (const BarCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        const BarReport report = MeasureBars(row.piece);
        std::vector<std::string> lines;
        std::vector<int> firstItems;
        for (const BarImbalance& imbalance : report.imbalances) {
            lines.push_back(BarImbalanceText(imbalance, 480));
            firstItems.push_back(imbalance.firstItem);
        }
        // Comparing whole lists also catches an extra report, or the right reports in the wrong
        // order.
        EXPECT_EQ(lines, row.expected);
        EXPECT_EQ(firstItems, row.firstItems);
    }
}

TEST(MeasureBars, AnEighthMissingIsMeasuredInTicks)
{
    const BarReport report = MeasureBars(Cases()[0].piece);
    ASSERT_EQ(report.imbalances.size(), 1u);
    // The fields are track, bar, occurrence, first item, ticks found and ticks the meter asks for.
    // The totals below are indexed by track number: 4 x 1920 = 7680 for track 1, and 240 less for
    // track 2.
    EXPECT_EQ(report.imbalances[0], (BarImbalance{2, 3, 1, 7, 1680, 1920}));
    EXPECT_EQ(report.trackTicks[1], 7680);
    EXPECT_EQ(report.trackTicks[2], 7440);
    EXPECT_EQ(report.trackTicks[16], 0);
}

TEST(MeasureBars, TracksWithoutTimeAndTracksSetParametersTookAwayAreNotMeasured)
{
    // Track 16 holds pedals only; track 5 is beyond the piece's 4 tracks.
    Piece piece = MakePiece({{2, Bars({Bar(1, {N(1920)})})},
                             {5, Bars({Bar(1, {N(100)})})},
                             {16, Bars({Bar(1, {SusOn()}), Bar(9, {SusOff()})})}});
    // Track 16 reaches bar 9 but has no ticks at all, so none of its bars is reported. Track 5 is
    // still within the piece here and has 100 of 1920 ticks.
    ASSERT_EQ(MeasureBars(piece).imbalances.size(), 1u);
    EXPECT_EQ(MeasureBars(piece).imbalances[0].track, 5);
    // The items of track 5 stay in the piece, so the count alone decides what is measured. The
    // totals then have 5 entries: index 0 and tracks 1 to 4.
    piece.header.trackCount = 4;
    const BarReport report = MeasureBars(piece);
    EXPECT_TRUE(report.imbalances.empty());
    EXPECT_EQ(report.trackTicks.size(), 5u);
}

TEST(MeasureBars, TheBarFollowsTheTicksPerQuarterNote)
{
    // At 96 ticks per quarter a half note is 192 ticks, so 2/2 asks for 384, and 288 leaves a
    // quarter missing.
    Piece piece = MakePiece({{1, Bars({Bar(1, {Meter(2, 2), Rest(384)})})}, {2, Bars({Bar(1, {N(288)})})}});
    piece.header.ppqn = 96;
    const BarReport report = MeasureBars(piece);
    ASSERT_EQ(report.imbalances.size(), 1u);
    EXPECT_EQ(report.imbalances[0].meterTicks, 384);
    EXPECT_EQ(BarImbalanceText(report.imbalances[0], 96), "Track 2, bar 1: short by 1 q (96 ticks)");
}

TEST(BarImbalanceText, CountsTheTimesABarComesRound)
{
    // The last digit alone does not choose the ending: 11 and 12 take "th" where 21 and 22 take
    // "st" and "nd". The difference is ticks minus 1920, so 1921 is long by a single tick and 0 is
    // short by the whole bar.
    const struct {
        int occurrence;
        std::int64_t ticks;
        const char* text;
    } rows[] = {
        {2, 1921, "Track 4, bar 7, 2nd time: long by 1 tick"},
        {3, 1440, "Track 4, bar 7, 3rd time: short by 1 q (480 ticks)"},
        {4, 0, "Track 4, bar 7, 4th time: short by 1 w (1920 ticks)"},
        {11, 1680, "Track 4, bar 7, 11th time: short by 1 e (240 ticks)"},
        {12, 1680, "Track 4, bar 7, 12th time: short by 1 e (240 ticks)"},
        {21, 2400, "Track 4, bar 7, 21st time: long by 1 q (480 ticks)"},
        {22, 2400, "Track 4, bar 7, 22nd time: long by 1 q (480 ticks)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(BarImbalanceText({4, 7, row.occurrence, 1, row.ticks, 1920}, 480), row.text);
    }
}

TEST(TicksInNoteValues, NamesADifferenceWithTheFewestNotes)
{
    // A name ending in 3 is a third of the plain value: q3 is 480 / 3 = 160 and h3 is 960 / 3 =
    // 320. When no single value fits, two are added, as in 400 = 240 + 160. A difference that no
    // values match exactly gives an empty text.
    const struct {
        std::int64_t ticks;
        int ppqn;
        const char* text;
    } rows[] = {
        {240, 480, "1 e"},
        {720, 480, "1 q."},
        {160, 480, "1 q3"},
        {320, 480, "1 h3"},
        {1200, 480, "1 h + 1 e"},
        {400, 480, "1 e + 1 q3"},
        {3840, 480, "1 x"},
        {1440, 480, "1 h."},
        {15, 480, "1 y"},
        {10, 480, "1 z3"},
        {20, 480, "1 t3"},
        {7, 480, ""},
        {100, 100, "1 q"},
        {33, 100, ""},  // a triplet quarter is 33 1/3 ticks: no whole value
        {0, 480, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.ticks) + " at " + std::to_string(row.ppqn));
        EXPECT_EQ(TicksInNoteValues(row.ticks, row.ppqn), row.text);
    }
}

}  // namespace
}  // namespace sorvanta
