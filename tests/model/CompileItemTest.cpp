/*
 * Runs track records through CompileItem as its two callers would, AcceptItem and
 * RecalculateTracks, and checks the compiled values or the field that is refused. The fixture
 * allocates the piece that the compile context points to, since dashes in the adjustment column
 * read the ticks of items already stored there. The table test states one outcome per caller,
 * because the two differ in which texts they take and in how an adjustment counts. The fraction of
 * a tick left by one item comes back in the result, and the caller must copy it into the context
 * before the next item.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/AllocatePiece.h"
#include "model/CompileItem.h"
#include "model/Piece.h"
#include "support/FakeUserInterface.h"

namespace sorvanta {
namespace {

// What one caller makes of an item: the compiled values or the wrong field.
struct Outcome {
    // Empty when the record compiles. When it is set, the four values below mean nothing and are
    // not compared.
    std::optional<ItemField> wrong;
    int key = 0;
    std::int64_t ticks = 0;
    int value = 0;
    int bar = 0;
};

Outcome Compiled(int key, std::int64_t ticks, int value, int bar) { return {std::nullopt, key, ticks, value, bar}; }
// The zeros are fillers: ExpectOutcome returns before it looks at them.
Outcome Refused(ItemField field) { return {field, 0, 0, 0, 0}; }

struct Row {
    const char* name;
    TrackRecord record;  // noteName, octave, noteValue, adjustment, dynamics, bar
    // Multiplies the adjustment of a note in a recalculation: a quarter of 480 ticks with
    // adjustment 5 and factor 3 gives 480 + 15 = 495. AcceptItem gives 480 for the same row.
    int adjustFactor;
    // For a note, AcceptItem ignores an adjustment without a minus sign, so "abc" and 10000 pass.
    // It takes a negative one off as it stands: -20 gives 460 with factor 0 and with factor 2.
    Outcome accepted;
    // A recalculation multiplies both signs, so -20 leaves 480 with factor 0 and gives 440 with
    // factor 2. A product that takes the ticks past the limit, as 9999 * 32767 does, is refused as
    // a wrong adjustment.
    Outcome recalculated;
};

// GoogleTest builds a new fixture for each test, so ticks that one test writes into the piece
// cannot reach another.
class CompileItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both sizes must be in the header before AllocatePiece is called. The tests here compile
        // for track 2 and go no further than item 3, well inside 4 tracks of 20 items.
        piece.header.trackCount = 4;
        piece.header.itemsPerTrack = 20;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on tables
        // that were not allocated.
        ASSERT_TRUE(AllocatePiece(piece).Ok());
    }

    // Sets up a new context for one call. The tick remainder stays as a new context has it, so no
    // fraction carries over from an earlier row and the ticks follow from the row alone: "q." at
    // 480 is 480 + 240 = 720.
    CompileResult Compile(const TrackRecord& record, CompileCaller caller, int adjustFactor = 0,
                          int item = 1, int ppqn = 480)
    {
        CompileContext context;
        context.caller = caller;
        context.ppqn = ppqn;
        context.adjustFactor = adjustFactor;
        context.piece = &piece;
        context.track = 2;
        context.item = item;
        return CompileItem(record, context);
    }

    static void ExpectOutcome(const CompileResult& result, const Outcome& expected)
    {
        // Comparing the optionals whole catches an unexpected refusal, a missing one and a refusal
        // of another field. The ASSERT leaves this function and not the test, so a wrong row is
        // reported and the table goes on with the next one.
        ASSERT_EQ(result.wrongField, expected.wrong);
        if (expected.wrong) {
            return;
        }
        EXPECT_EQ(result.work.workKey, expected.key);
        EXPECT_EQ(result.work.workTicks, expected.ticks);
        EXPECT_EQ(result.work.workValue, expected.value);
        EXPECT_EQ(result.work.workBar, expected.bar);
    }

    testing::FakeUserInterface ui;
    Piece piece;
};

// The columns part where the callers' rules differ. AcceptItem refuses C in octave 9, a bar of
// 10000 and a note value of 11 characters, which a recalculation takes. A recalculation in turn
// refuses dynamics of 64.4 or +64, which AcceptItem takes.
TEST_F(CompileItemTest, BothCallersColumns)
{
    using F = ItemField;
    // A note's key is 12 * (octave + 1) plus its place in the scale: C# in octave 4 gives 60 + 1 =
    // 61. B in octave 9 would give 131, the key of LOCAT, so both callers refuse it. An empty
    // octave counts as 0 in a recalculation, hence key 12. Control items reuse the columns: METER
    // puts its top number into the ticks and its bottom one into the value, and the pedal rows get
    // 127 or 0 from the name.
    const Row rows[] = {
        {"worked example", {"C#", "4", "q.", "0", "80", "3"}, 0, Compiled(61, 720, 80, 3), Compiled(61, 720, 80, 3)},
        {"middle C", {"C", "4", "q", "0", "64", "1"}, 0, Compiled(60, 480, 64, 1), Compiled(60, 480, 64, 1)},
        {"lowest A", {"A", "0", "q", "0", "64", "1"}, 0, Compiled(21, 480, 64, 1), Compiled(21, 480, 64, 1)},
        {"highest B", {"B", "8", "q", "0", "64", "1"}, 0, Compiled(119, 480, 64, 1), Compiled(119, 480, 64, 1)},
        {"flat name", {"Db", "4", "e", "0", "64", "1"}, 0, Compiled(61, 240, 64, 1), Compiled(61, 240, 64, 1)},
        {"blanks around fields", {" Eb ", " 3", " q ", " 0", " 70", " 7 "}, 0, Compiled(51, 480, 70, 7), Compiled(51, 480, 70, 7)},
        {"lower-case name", {"c", "4", "q", "0", "64", "1"}, 0, Refused(F::NoteName), Refused(F::NoteName)},
        {"unknown five letters", {"ABCDE", "4", "q", "0", "64", "1"}, 0, Refused(F::NoteName), Refused(F::NoteName)},
        {"empty name", {"", "4", "q", "0", "64", "1"}, 0, Refused(F::NoteName), Refused(F::NoteName)},
        {"octave 9 on C", {"C", "9", "q", "0", "64", "1"}, 0, Refused(F::Octave), Compiled(120, 480, 64, 1)},
        {"octave 9 on B would be a control key", {"B", "9", "q", "0", "64", "1"}, 0, Refused(F::Octave), Refused(F::Octave)},
        {"empty octave", {"C", "", "q", "0", "64", "1"}, 0, Refused(F::Octave), Compiled(12, 480, 64, 1)},
        {"note value of 11 characters", {"C", "4", "hqhqhqhqhqh", "0", "64", "1"}, 0, Refused(F::NoteValue), Compiled(60, 8160, 64, 1)},
        {"bad note value", {"C", "4", "q0", "0", "64", "1"}, 0, Refused(F::NoteValue), Refused(F::NoteValue)},
        {"empty note value", {"C", "4", "", "0", "64", "1"}, 0, Compiled(60, 0, 64, 1), Compiled(60, 0, 64, 1)},
        {"rest", {"R", "0", "w", "0", "0", "2"}, 0, Compiled(0, 1920, 0, 2), Compiled(0, 1920, 0, 2)},
        {"rest of no length", {"R", "0", "", "0", "0", "2"}, 0, Compiled(0, 0, 0, 2), Compiled(0, 0, 0, 2)},
        // Adjustments.
        {"positive adjustment, factor 0", {"C", "4", "q", "5", "64", "1"}, 0, Compiled(60, 480, 64, 1), Compiled(60, 480, 64, 1)},
        {"positive adjustment, factor 3", {"C", "4", "q", "5", "64", "1"}, 3, Compiled(60, 480, 64, 1), Compiled(60, 495, 64, 1)},
        {"shortening, factor 0", {"C", "4", "q", "-20", "64", "1"}, 0, Compiled(60, 460, 64, 1), Compiled(60, 480, 64, 1)},
        {"shortening, factor 2", {"C", "4", "q", "-20", "64", "1"}, 2, Compiled(60, 460, 64, 1), Compiled(60, 440, 64, 1)},
        {"largest adjustment", {"C", "4", "q", "9999", "64", "1"}, 1, Compiled(60, 480, 64, 1), Compiled(60, 10479, 64, 1)},
        {"adjustment above 9999", {"C", "4", "q", "10000", "64", "1"}, 1, Compiled(60, 480, 64, 1), Refused(F::Adjustment)},
        {"adjustment below -999", {"C", "4", "q", "-1000", "64", "1"}, 1, Refused(F::Adjustment), Refused(F::Adjustment)},
        {"adjustment not a number", {"C", "4", "q", "abc", "64", "1"}, 1, Compiled(60, 480, 64, 1), Refused(F::Adjustment)},
        {"shortening not a number", {"C", "4", "q", "-5x", "64", "1"}, 1, Refused(F::Adjustment), Refused(F::Adjustment)},
        {"adjustment past the tick limit", {"C", "4", "x", "9999", "64", "1"}, 32767, Compiled(60, 3840, 64, 1), Refused(F::Adjustment)},
        {"shortened below nothing", {"C", "4", "y", "-20", "64", "1"}, 1, Refused(F::Adjustment), Refused(F::Adjustment)},
        // Dynamics.
        {"dynamics with a fraction", {"C", "4", "q", "0", "64.4", "1"}, 0, Compiled(60, 480, 64, 1), Refused(F::Dynamics)},
        {"dynamics empty on a note", {"C", "4", "q", "0", "", "1"}, 0, Refused(F::Dynamics), Refused(F::Dynamics)},
        {"dynamics empty on a rest", {"R", "0", "q", "0", "", "1"}, 0, Refused(F::Dynamics), Compiled(0, 480, 0, 1)},
        {"dynamics 0 on a note", {"C", "4", "q", "0", "0", "1"}, 0, Refused(F::Dynamics), Refused(F::Dynamics)},
        {"dynamics 128", {"C", "4", "q", "0", "128", "1"}, 0, Refused(F::Dynamics), Refused(F::Dynamics)},
        {"dynamics 127", {"C", "4", "q", "0", "127", "1"}, 0, Compiled(60, 480, 127, 1), Compiled(60, 480, 127, 1)},
        {"signed dynamics", {"C", "4", "q", "0", "+64", "1"}, 0, Compiled(60, 480, 64, 1), Refused(F::Dynamics)},
        // Bars.
        {"bar 0", {"C", "4", "q", "0", "64", "0"}, 0, Compiled(60, 480, 64, 0), Compiled(60, 480, 64, 0)},
        {"bar 10000", {"C", "4", "q", "0", "64", "10000"}, 0, Refused(F::Bar), Compiled(60, 480, 64, 10000)},
        {"bar -1", {"C", "4", "q", "0", "64", "-1"}, 0, Refused(F::Bar), Compiled(60, 480, 64, -1)},
        {"bar halves to even", {"C", "4", "q", "0", "64", "2.5"}, 0, Compiled(60, 480, 64, 2), Compiled(60, 480, 64, 2)},
        {"bar not a number", {"C", "4", "q", "0", "64", "x"}, 0, Refused(F::Bar), Refused(F::Bar)},
        {"bar wrong before the name", {"H", "4", "q", "0", "64", "x"}, 0, Refused(F::Bar), Refused(F::Bar)},
        // Control items.
        {"meter", {"METER", "0", "", "3", "4", "1"}, 0, Compiled(140, 3, 4, 1), Compiled(140, 3, 4, 1)},
        {"meter, odd bottom", {"METER", "0", "", "3", "3", "1"}, 0, Refused(F::Dynamics), Refused(F::Dynamics)},
        {"meter, top 100", {"METER", "0", "", "100", "4", "1"}, 0, Refused(F::Adjustment), Compiled(140, 100, 4, 1)},
        {"meter, top 0", {"METER", "0", "", "0", "8", "1"}, 0, Refused(F::Adjustment), Compiled(140, 0, 8, 1)},
        {"meter, top not a number", {"METER", "0", "", "-", "4", "1"}, 0, Refused(F::Adjustment), Refused(F::Adjustment)},
        {"tempo", {"TEMPO", "0", "q", "0", "120", "1"}, 0, Compiled(130, 0, 120, 1), Compiled(130, 0, 120, 1)},
        {"tempo, dotted beat", {"TEMPO", "0", "q.", "0", "120", "1"}, 0, Compiled(130, 0, 120, 1), Compiled(130, 0, 120, 1)},
        {"tempo, triplet beat", {"TEMPO", "0", "q3", "0", "120", "1"}, 0, Refused(F::NoteValue), Refused(F::NoteValue)},
        {"tempo, tied beat", {"TEMPO", "0", "qq", "0", "120", "1"}, 0, Refused(F::NoteValue), Refused(F::NoteValue)},
        {"tempo, no beat", {"TEMPO", "0", "", "0", "120", "1"}, 0, Refused(F::NoteValue), Refused(F::NoteValue)},
        {"tempo 1000", {"TEMPO", "0", "q", "0", "1000", "1"}, 0, Refused(F::Dynamics), Refused(F::Dynamics)},
        {"tempo 0", {"TEMPO", "0", "q", "0", "0", "1"}, 0, Refused(F::Dynamics), Refused(F::Dynamics)},
        {"locate", {"LOCAT", "0", "", "0", "5", "4"}, 0, Compiled(131, 0, 5, 4), Compiled(131, 0, 5, 4)},
        {"sustain on", {"SUSON", "0", "", "0", "0", "1"}, 0, Compiled(128, 0, 127, 1), Compiled(128, 0, 127, 1)},
        {"sustain off", {"SUSOF", "0", "", "0", "0", "1"}, 0, Compiled(128, 0, 0, 1), Compiled(128, 0, 0, 1)},
        {"soft on", {"SOFON", "0", "", "0", "0", "1"}, 0, Compiled(129, 0, 127, 1), Compiled(129, 0, 127, 1)},
        {"soft off", {"SOFOF", "0", "", "0", "0", "1"}, 0, Compiled(129, 0, 0, 1), Compiled(129, 0, 0, 1)},
        {"sostenuto on", {"SOSON", "0", "", "0", "0", "1"}, 0, Compiled(132, 0, 127, 1), Compiled(132, 0, 127, 1)},
        {"sostenuto off", {"SOSOF", "0", "", "0", "0", "1"}, 0, Compiled(132, 0, 0, 1), Compiled(132, 0, 0, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // The inner blocks end one caller's trace before the next one starts, so a failure
            // names the row and a single caller.
            SCOPED_TRACE("AcceptItem");
            ExpectOutcome(Compile(row.record, CompileCaller::AcceptItem, row.adjustFactor), row.accepted);
        }
        {
            SCOPED_TRACE("RecalculateTracks");
            ExpectOutcome(Compile(row.record, CompileCaller::RecalculateTracks, row.adjustFactor),
                          row.recalculated);
        }
    }
}

// A dash shortens an item by the ticks stored for an item before it, one step further back per
// dash: "h" with "---" at item 3 gives 960 - 240 - 480 - 0 = 240. The shortened length must stay
// above 0, although an empty note value without dashes may give 0.
TEST_F(CompileItemTest, EachDashTakesOffTheTicksOfOneEarlierItem)
{
    // Written straight into the table, so the lengths taken off do not depend on an earlier
    // compile.
    piece.Item(2, 1).ticks = 480;
    piece.Item(2, 2).ticks = 240;
    struct DashCase {
        const char* noteValue;
        const char* dashes;
        int item;
        std::optional<std::int64_t> ticks;  // nothing: refused
    };
    const DashCase cases[] = {
        {"q", "-", 1, 480},                 // the place before item 1 counts 0
        {"q", "--", 1, std::nullopt},       // nothing lies before that place
        {"h", "--", 2, 480},                // item 1, then the place before it
        {"q", "--", 2, std::nullopt},       // 480 - 480 leaves nothing
        {"q", "-", 3, 240},
        {"h", "--", 3, 240},
        {"h", "---", 3, 240},               // item 0 adds nothing
        {"h", "----", 3, std::nullopt},
        {"q", "--", 3, std::nullopt},       // would be negative
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.noteValue) + " " + c.dashes + " at item " + std::to_string(c.item));
        for (const auto caller : {CompileCaller::AcceptItem, CompileCaller::RecalculateTracks}) {
            // Factor 5 shows that dashes are not scaled for either caller: "q" with "-" at item 3
            // gives 480 - 240 = 240, where a scaled dash would take off 1200.
            const CompileResult result =
                Compile({"C", "4", c.noteValue, c.dashes, "64", "1"}, caller, 5, c.item);
            if (c.ticks) {
                ASSERT_TRUE(result.Ok());
                EXPECT_EQ(result.work.workTicks, *c.ticks);
            } else {
                EXPECT_EQ(result.wrongField, ItemField::Adjustment);
            }
        }
    }
}

// A triplet quarter at 100 ppqn is 33 1/3 ticks. The first two items give 33 and leave 1/3 and
// then 2/3; the third completes a whole tick and gives 34, so the three fill exactly 100 ticks.
TEST_F(CompileItemTest, TheCarryTravelsFromItemToItemThroughTheResult)
{
    CompileContext context;
    context.caller = CompileCaller::RecalculateTracks;
    context.ppqn = 100;
    context.piece = &piece;
    context.track = 2;
    std::vector<std::int64_t> ticks;
    for (int item = 1; item <= 3; ++item) {
        context.item = item;
        const CompileResult result = CompileItem({"C", "4", "q3", "0", "64", "1"}, context);
        ASSERT_TRUE(result.Ok());
        ticks.push_back(result.work.workTicks);
        // Hands the fraction on. Without this line the third item would start without the 2/3 and
        // come out as 33.
        context.tickRemainder = result.work.tickRemainder;
    }
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{33, 33, 34}));

}

// Names are matched by exact spelling, and one that matches no token falls through to Note, as
// "tempo" does. Note therefore does not mean a valid name: CompileItem still refuses "c" with
// NoteName as the wrong field.
TEST(KindOfNoteName, NamesTheKindOfEveryToken)
{
    EXPECT_EQ(KindOfNoteName("R"), ItemKind::Rest);
    EXPECT_EQ(KindOfNoteName("END"), ItemKind::End);
    EXPECT_EQ(KindOfNoteName("TEMPO"), ItemKind::Tempo);
    EXPECT_EQ(KindOfNoteName("LOCAT"), ItemKind::Locate);
    EXPECT_EQ(KindOfNoteName("METER"), ItemKind::Meter);
    EXPECT_EQ(KindOfNoteName("SOSOF"), ItemKind::Pedal);
    EXPECT_EQ(KindOfNoteName("C#"), ItemKind::Note);
    EXPECT_EQ(KindOfNoteName("tempo"), ItemKind::Note);
}

}  // namespace
}  // namespace sorvanta
