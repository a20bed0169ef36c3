// Edit Dynamics, Randomize a Passage and Revise Parameters over a passage:
// the values they write into the track files, what they leave alone, what
// the status line says afterwards, and Undo taking each back.
#include <algorithm>
#include <functional>
#include <set>

#include "edits/EditDynamics.h"
#include "edits/LinearRamp.h"
#include "edits/PercentChange.h"
#include "edits/RandomizePassage.h"
#include "edits/ReviseParameters.h"
#include "edits/UndoEdit.h"
#include "support/PassageFixture.h"

namespace sorvanta::testing {
namespace {

// The value at position k of n is from + (to - from) * k / (n - 1), rounded to the nearest with
// halves going up. For 40 to 100 over 8 the step is 60 / 7: k = 1 gives 48.57, so 49, k = 2 gives
// 57.14, so 57, and k = 7 gives exactly 100. Working from the position and not from the value
// before keeps rounding errors from adding up.
TEST(RampValue, EachValueComesFromItsPositionAndTheLastIsTheToValue)
{
    struct Case {
        const char* name;
        // n counts values, not steps. With n = 1 there is no step to divide by, and the From Value
        // is expected.
        int from, to, n;
        std::vector<int> values;
    } cases[] = {
        {"40 to 100 over 7", 40, 100, 7, {40, 50, 60, 70, 80, 90, 100}},
        {"40 to 100 over 8", 40, 100, 8, {40, 49, 57, 66, 74, 83, 91, 100}},
        {"100 to 40 over 8", 100, 40, 8, {100, 91, 83, 74, 66, 57, 49, 40}},
        {"a half rounds up going up", 0, 1, 3, {0, 1, 1}},
        {"a half rounds up going down", 1, 0, 3, {1, 1, 0}},
        {"one value is the From Value", 40, 100, 1, {40}},
        {"two values are the two ends", 60, 61, 2, {60, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> values;
        // k runs from 0, so the last position is n - 1.
        for (int k = 0; k < c.n; ++k) {
            values.push_back(RampValue(c.from, c.to, k, c.n));
        }
        EXPECT_EQ(values, c.values);
    }
}

// A rise multiplies by (100 + p) / 100, and a fall divides by the same factor taken for the size
// of p; both round down. 60 by 10 is 66, and 60 by -10 is 60 / 1.1 = 54.5, so 54. Small values can
// reach 0: 1 by -50 is 0.67. The function does not hold its result within the velocity range.
TEST(ChangedByPercent, ScalesUpOrDividesDownAndRoundsDown)
{
    struct Case {
        std::int64_t value;
        int percent;
        std::int64_t changed;
    } cases[] = {
        {60, 10, 66}, {60, -10, 54}, {50, 10, 55}, {120, 10, 132}, {1, -50, 0}, {64, 0, 64}, {100, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " by " + std::to_string(c.percent) + "%");
        EXPECT_EQ(ChangedByPercent(c.value, c.percent), c.changed);
    }
}

// The tests lay down tracks with the helpers, run one edit on the session and compare what the
// files hold afterwards. Dynamics looks at a single column and Bytes at the whole file, while
// session.piece is read to see that the compiled items match the files.
class ValueEdits : public PassageFixture {
protected:
    // Record fields run name, octave, note value, adjustment, dynamics, bar. A rest has 0 for
    // octave and dynamics, so an edit that wrongly wrote to it would show.
    static TrackRecord Rest(int bar) { return {"R", "0", "q", "0", "0", std::to_string(bar)}; }
    static TrackRecord Note(const std::string& name, const std::string& dynamics, int bar)
    {
        return {name, "4", "q", "0", dynamics, std::to_string(bar)};
    }

    std::vector<std::string> Dynamics(int track)
    {
        std::vector<std::string> values;
        // Takes every record in file order, rests and control items included, so entry i belongs
        // to item i + 1.
        for (const TrackRecord& record : Items(track)) {
            values.push_back(record.dynamics);
        }
        return values;
    }

    std::string Bytes(int track) { return FileBytes(Paths().TrackFile(track)); }

    // Every note of bars 1..bars on the track, four to a bar, dynamics 64.
    void GivenNotes(int track, int bars)
    {
        std::vector<TrackRecord> records;
        for (int bar = 1; bar <= bars; ++bar) {
            // Bar b holds items 4b - 3 to 4b, so item 5 is the first note of bar 2.
            for (const char* name : {"C", "D", "E", "F"}) {
                records.push_back(Note(name, "64", bar));
            }
        }
        GivenTrack(track, records);
    }

    static PassageSelection Bars(int from, int to)
    {
        // The mode is left at its default, which selects by bar number; a test that wants items
        // sets it itself.
        PassageSelection passage;
        passage.rangeFrom = from;
        passage.rangeTo = to;
        return passage;
    }
};

TEST_F(ValueEdits, ARampSkipsRestsAndControlItemsAndEndsOnTheToValue)
{
    // Eight notes in bars 1-2 with a rest and a pedal among them.
    GivenTrack(16, {{"SUSON", "0", "q", "0", "0", "1"}});
    GivenTrack(2, {Note("C", "64", 1), Rest(1), Note("D", "64", 1), Note("E", "64", 1), Note("F", "64", 1),
                   Note("G", "64", 2), Note("A", "64", 2), {"LOCAT", "0", "q", "0", "5", "2"}, Note("B", "64", 2),
                   Note("C", "64", 2), Note("D", "64", 3)});
    // The empty percentage selects the ramp.
    EditDynamicsParams params{Tracks({2}), Bars(1, 2), std::nullopt, 40, 100};
    ASSERT_TRUE(EditDynamics(session, ui, params));
    // Ramp positions count the eight notes alone: 40, 49, 57, 66, 74, 83, 91, 100. The rest keeps
    // its 0, LOCAT its 5 and the note in bar 3 its 64. None of them uses up a position, or the
    // last note of bar 2 would fall short of 100.
    EXPECT_EQ(Dynamics(2), (std::vector<std::string>{"40", "0", "49", "57", "66", "74", "83", "5", "91", "100",
                                                     "64"}));
    // The compiled velocities follow the files.
    EXPECT_EQ(session.piece.Item(2, 10).value, 100);
    EXPECT_EQ(ui.status[2], "Select a menu item");
    EXPECT_EQ(ui.status[1], "");
}

// The ramp runs afresh on each track: both begin at 100 and end at 40. If positions went on from
// track 2 to track 3, track 2 would stop about halfway down.
TEST_F(ValueEdits, ARampDownNeverPassesItsLimitsOnAnyTrack)
{
    GivenNotes(2, 2);
    GivenNotes(3, 2);
    EditDynamicsParams params{Tracks({2, 3}), Bars(1, 2), std::nullopt, 100, 40};
    ASSERT_TRUE(EditDynamics(session, ui, params));
    for (const int track : {2, 3}) {
        SCOPED_TRACE(track);
        const auto values = Dynamics(track);
        EXPECT_EQ(values.front(), "100");
        EXPECT_EQ(values.back(), "40");
        for (const std::string& value : values) {
            // Compared as numbers, since as text "100" sorts before "40".
            EXPECT_GE(std::stoi(value), 40);
            EXPECT_LE(std::stoi(value), 100);
        }
    }
}

// The changed value is rounded down, then held within 1 to 127, and the status counts the values
// that had to be held. By -10 the notes become 60 / 1.1 = 54, 120 / 1.1 = 109 and 0, which is held
// at 1. By 10 the last note becomes 1.1, so 1, which needs no holding and is not counted.
TEST_F(ValueEdits, APercentageChangesEachNoteAndHoldsVelocitiesWithinTheirLimits)
{
    struct Case {
        const char* name;
        int percent;
        std::vector<std::string> dynamics;
        std::string status;
    } cases[] = {
        {"plus 10", 10, {"66", "127", "1"}, "1 value was held within 1 to 127"},
        {"minus 10", -10, {"54", "109", "1"}, "1 value was held within 1 to 127"},
        {"plus 200", 200, {"127", "127", "3"}, "2 values were held within 1 to 127"},
        {"minus 50", -50, {"40", "80", "1"}, "1 value was held within 1 to 127"},
        {"plus 1 stays inside", 1, {"60", "121", "1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each row, as the percentages would otherwise build on the row before.
        GivenTrack(2, {Note("C", "60", 1), Note("D", "120", 1), Note("E", "1", 1)});
        // With a percentage present the two ramp values play no part, so they can be 0, outside
        // the velocity range.
        EditDynamicsParams params{Tracks({2}), Bars(1, 1), c.percent, 0, 0};
        ASSERT_TRUE(EditDynamics(session, ui, params));
        EXPECT_EQ(Dynamics(2), c.dynamics);
        EXPECT_EQ(ui.status[1], c.status);
    }
}

// The track stops at bar 2, so bar 5 is not found. The edit returns false after its message, and
// the byte comparison shows that the file still reads exactly the same.
TEST_F(ValueEdits, APassageNotFoundChangesNothing)
{
    GivenNotes(2, 2);
    const std::string before = Bytes(2);
    EditDynamicsParams params{Tracks({2}), Bars(5, 6), std::nullopt, 40, 100};
    EXPECT_FALSE(EditDynamics(session, ui, params));
    EXPECT_EQ(ui.LastMessage().text, "Bar number 5 Track 2 not found");
    EXPECT_EQ(Bytes(2), before);
}

TEST_F(ValueEdits, RandomizingBetweenNearLimitsWritesOnlyThoseValuesAndNamesTheSeed)
{
    GivenNotes(2, 8);
    // The mode is left at its default, which randomizes dynamics.
    RandomizeParams params;
    params.track = 2;
    params.passage = Bars(1, 8);
    params.lower = 60;
    params.upper = 61;
    params.seed = 1234;
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    const auto values = Dynamics(2);
    // Both limits are included: the set must hold 60 and 61 and nothing else, so each has to turn
    // up at least once among the 32 notes. The fixed seed keeps the result the same from run to
    // run.
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()), (std::set<std::string>{"60", "61"}));
    EXPECT_EQ(ui.status[1], "Randomized with seed 1234");
    // The edit leaves its own track as the selection.
    EXPECT_EQ(session.trackSelection, Tracks({2}));
}

TEST_F(ValueEdits, TheSameSeedGivesTheSameTrackFileAndAnotherSeedAnother)
{
    GivenNotes(3, 8);
    RandomizeParams params;
    params.track = 3;
    params.passage = Bars(2, 7);
    params.lower = 1;
    params.upper = 127;
    params.seed = 77;
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    const std::string first = Bytes(3);
    // Undo puts the original notes back, so the next run starts from the same file and the seed is
    // the one thing that can make the results differ.
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    EXPECT_EQ(Bytes(3), first);
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    params.seed = 78;
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    EXPECT_NE(Bytes(3), first);
    // Bars 1 and 8 are outside the passage.
    const auto values = Dynamics(3);
    EXPECT_EQ(values.front(), "64");
    EXPECT_EQ(values.back(), "64");
}

TEST_F(ValueEdits, RandomizingTemposNeedsASeriesAndHoldsSpeedsWithinTheMidiFilesLimits)
{
    // The track has a control item but no TEMPO, so there is nothing to randomize.
    GivenTrack(1, {{"METER", "0", "q", "4", "4", "1"}, Rest(1), Rest(1)});
    RandomizeParams params;
    params.track = 1;
    params.mode = RandomMode::Tempo;
    params.passage = Bars(1, 1);
    // Both limits lie below 4, so whatever is drawn gets held there. A MIDI file stores a tempo as
    // microseconds per quarter in three bytes, at most 16777215: speed 3 would need 20000000,
    // while speed 4 needs 15000000 and fits.
    params.lower = 1;
    params.upper = 3;
    params.seed = 5;
    EXPECT_FALSE(RandomizePassage(session, ui, params));
    EXPECT_EQ(ui.LastMessage().text, "A series of Tempos has to be set up first");
    EXPECT_EQ(ui.LastMessage().title, "Randomize");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::None);

    GivenTrack(1, {{"TEMPO", "0", "q", "0", "60", "1"}, Rest(1), {"TEMPO", "0", "q", "0", "70", "1"}, Rest(1)});
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    EXPECT_EQ(Dynamics(1), (std::vector<std::string>{"4", "0", "4", "0"}));
    EXPECT_EQ(ui.status[1], "Randomized with seed 5; 2 values were held within 4 to 999");
}

TEST_F(ValueEdits, ASingleTempoItemIsRandomizedToo)
{
    GivenTrack(1, {{"TEMPO", "0", "q", "0", "60", "1"}, Rest(1)});
    RandomizeParams params;
    params.track = 1;
    params.mode = RandomMode::Tempo;
    // The passage is item 1 alone, so a single TEMPO is enough to pass the check that refuses a
    // track without any.
    params.passage.mode = PassageMode::ByItem;
    params.passage.rangeFrom = 1;
    params.passage.rangeTo = 1;
    params.lower = 100;
    params.upper = 101;
    params.seed = 9;
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    // Either limit will do, so the test does not depend on which one this seed draws.
    EXPECT_TRUE(Dynamics(1)[0] == "100" || Dynamics(1)[0] == "101") << Dynamics(1)[0];
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ValueEdits, RevisingParametersLeavesRestsAsRestsAndControlItemsAlone)
{
    GivenTrack(16, {{"SUSON", "0", "q", "0", "0", "1"}, {"SUSOF", "0", "q", "0", "0", "1"}});
    GivenTrack(2, {Note("C", "64", 1), Rest(1), {"LOCAT", "0", "q", "0", "5", "1"}, Note("E", "70", 1),
                   Note("F", "64", 2)});
    // A rest takes the note value and nothing else, so it stays R with octave 0. The LOCAT inside
    // the bar and the F of bar 2 are left alone, and the notes keep their own dynamics, 64 and 70.
    ReviseParametersParams params{Tracks({2}), Bars(1, 1), "D", "5", "e."};
    ASSERT_TRUE(ReviseParameters(session, ui, params));
    const auto items = Items(2);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], (TrackRecord{"D", "5", "e.", "0", "64", "1"}));
    EXPECT_EQ(items[1], (TrackRecord{"R", "0", "e.", "0", "0", "1"}));
    EXPECT_EQ(items[2], (TrackRecord{"LOCAT", "0", "q", "0", "5", "1"}));
    EXPECT_EQ(items[3], (TrackRecord{"D", "5", "e.", "0", "70", "1"}));
    EXPECT_EQ(items[4], Note("F", "64", 2));
    // Recompiled: D5 is key 74, a dotted eighth 360 ticks.
    EXPECT_EQ(session.piece.Item(2, 1).key, 74);
    EXPECT_EQ(session.piece.Item(2, 2).ticks, 360);
}

TEST_F(ValueEdits, RevisingOnlyTheNoteValueKeepsNamesAndOctaves)
{
    GivenTrack(2, {Note("C", "64", 1), Rest(1)});
    // The two empty optionals leave name and octave as they are; the note value still reaches the
    // rest.
    ReviseParametersParams params{Tracks({2}), Bars(1, 1), std::nullopt, std::nullopt, "h"};
    ASSERT_TRUE(ReviseParameters(session, ui, params));
    const auto items = Items(2);
    EXPECT_EQ(items[0], (TrackRecord{"C", "4", "h", "0", "64", "1"}));
    EXPECT_EQ(items[1], (TrackRecord{"R", "0", "h", "0", "0", "1"}));
}

TEST_F(ValueEdits, UndoTakesEachEditBackByteForByte)
{
    struct Case {
        const char* name;
        std::function<bool()> edit;
    } cases[] = {
        {"Edit Dynamics",
         [this] { return EditDynamics(session, ui, {Tracks({2, 3}), Bars(2, 3), std::nullopt, 20, 90}); }},
        {"Edit Dynamics by percent", [this] { return EditDynamics(session, ui, {Tracks({2}), Bars(1, 4), -30, 0, 0}); }},
        {"Randomize a Passage",
         [this] {
             RandomizeParams params;
             params.track = 3;
             params.passage = Bars(1, 4);
             params.lower = 10;
             params.upper = 20;
             return RandomizePassage(session, ui, params);
         }},
        {"Revise Parameters",
         [this] { return ReviseParameters(session, ui, {Tracks({2, 3}), Bars(3, 3), "Bb", "2", "s"}); }},
    };
    // Written once, before the loop: each row relies on the Undo of the row before it to bring the
    // files back.
    GivenNotes(2, 4);
    GivenNotes(3, 4);
    const std::string two = Bytes(2);
    const std::string three = Bytes(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.edit());
        // Either file may be the one that changed, as the percent row edits track 2 alone and the
        // randomizing row track 3 alone.
        EXPECT_TRUE(Bytes(2) != two || Bytes(3) != three);
        const UndoResult undone = UndoLastEdit(session, ui);
        ASSERT_EQ(undone.outcome, UndoOutcome::Done);
        // The percent row has a label of its own, but both kinds of Edit Dynamics are undone under
        // one name. Going through std::string compares the text and not the pointers.
        EXPECT_EQ(undone.description, c.name == std::string("Edit Dynamics by percent") ? "Edit Dynamics" : c.name);
        EXPECT_EQ(Bytes(2), two);
        EXPECT_EQ(Bytes(3), three);
        // Item 5, the first note of bar 2, is read from the compiled piece, so Undo has to
        // recompile the track as well as restore its file.
        EXPECT_EQ(session.piece.Item(2, 5).value, 64);
    }
}

TEST_F(ValueEdits, LongEditsLetTheScreenRedrawOnEveryTrackWithTheirProgressText)
{
    // Each track is planned, written and compiled (an edit), or written
    // back and compiled (Undo), with a chance to redraw before each step.
    struct Case {
        const char* progress;
        // A lower bound: three steps for each track edited, so 9 for three tracks and 3 for one.
        // Extra redraws are allowed.
        std::size_t leastRedraws;
        std::function<bool()> edit;
    } cases[] = {
        {UpdatingDynamics, 3 * 3,
         [this] { return EditDynamics(session, ui, {Tracks({2, 3, 4}), Bars(1, 4), std::nullopt, 20, 90}); }},
        {UpdatingParameters, 3 * 3,
         [this] {
             return ReviseParameters(session, ui, {Tracks({2, 3, 4}), Bars(1, 4), std::nullopt, std::nullopt, "e"});
         }},
        {Randomizing, 3,
         [this] {
             RandomizeParams params;
             params.track = 3;
             params.passage = Bars(1, 4);
             return RandomizePassage(session, ui, params);
         }},
        // Undo shows no progress text of its own.
        {nullptr, 2, [this] { return UndoLastEdit(session, ui).outcome == UndoOutcome::Done; }},
    };
    for (const int track : {2, 3, 4}) {
        GivenNotes(track, 4);
    }
    // The order of the rows matters. Undo comes last and takes back the randomizing of track 3,
    // which is one track written back and compiled, hence its 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress ? c.progress : "Undo");
        // Cleared so that the count and the texts belong to this row alone.
        ui.redrawsShowing.clear();
        ASSERT_TRUE(c.edit());
        EXPECT_GE(ui.redrawsShowing.size(), c.leastRedraws);
        if (c.progress) {
            for (const std::string& shown : ui.redrawsShowing) {
                EXPECT_EQ(shown, c.progress);
            }
        }
    }
}

}  // namespace
}  // namespace sorvanta::testing
