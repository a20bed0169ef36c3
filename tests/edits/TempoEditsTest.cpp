// Set Up Rests for a Series of Tempos and Set Up a Series of Tempos on
// track 1: the grid of rests, the TEMPO items put in front of them or
// revised, the refusals, the capacity asked for before anything is
// written, and Undo.
#include "edits/TempoRests.h"
#include "edits/TempoSeries.h"
#include "edits/UndoEdit.h"
#include "support/PassageFixture.h"

namespace sorvanta::testing {
namespace {

// Every test builds track 1 as text records, runs SetUpTempoRests or SetUpTempoSeries on the
// fixture's session, and compares what comes out: the records read back, the bytes of the track
// file, and the compiled items and counts in session.piece. Answers to prompts are queued in
// ui.scriptedInputs before the call that asks for them. A refused edit is judged by the file
// bytes, which must equal a snapshot taken before it.
class TempoEdits : public PassageFixture {
protected:
    // The fields run name, octave, note value, adjustment, dynamics, bar. Expected records are
    // built here too, so comparing a record with Rest(...) covers all six.
    static TrackRecord Rest(int bar, const std::string& value = "q")
    {
        return {"R", "0", value, "0", "0", std::to_string(bar)};
    }
    static TrackRecord Meter(int bar) { return {"METER", "0", "q", "4", "4", std::to_string(bar)}; }
    static TrackRecord Tempo(int speed, int bar) { return {"TEMPO", "0", "q", "0", std::to_string(speed), std::to_string(bar)}; }

    // Bars 1..bars of track 1, one whole rest each, bar 1 opening with a meter.
    void GivenWholeRests(int bars)
    {
        std::vector<TrackRecord> records{Meter(1)};
        for (int bar = 1; bar <= bars; ++bar) {
            records.push_back(Rest(bar, "w"));
        }
        GivenTrack(1, records);
    }

    // "TEMPO 60:5" or "R:5" per item.
    std::vector<std::string> Shape(int track)
    {
        std::vector<std::string> shape;
        for (const TrackRecord& record : Items(track)) {
            // A TEMPO item carries its speed as text in the dynamics field. Note values are left
            // out, so a test that cares about the length of a rest checks noteValue as well.
            shape.push_back(record.noteName == "TEMPO" ? "TEMPO " + record.dynamics + ":" + record.bar
                                                       : record.noteName + ":" + record.bar);
        }
        return shape;
    }

    // The passage mode and percent keep their defaults: the range then counts bars, and the speeds
    // run from fromValue to toValue. Tests that need items or a percentage set those fields on the
    // returned params.
    static TempoSeriesParams Series(int from, int to, bool insert, int fromValue, int toValue)
    {
        TempoSeriesParams params;
        params.passage.rangeFrom = from;
        params.passage.rangeTo = to;
        params.insertTempoItems = insert;
        params.fromValue = fromValue;
        params.toValue = toValue;
        return params;
    }

    std::string Bytes(int track) { return FileBytes(Paths().TrackFile(track)); }
};

TEST_F(TempoEdits, RestsForBarsFiveToEightFourToABar)
{
    GivenWholeRests(10);
    ASSERT_TRUE(SetUpTempoRests(session, ui, {5, 8, "q", 4}));
    const auto items = Items(1);
    // Bar 1 opens with the meter, so bars 1 to 4 take indexes 0 to 4 and the new rests 5 to 20.
    // Four whole rests give way to 4 * 4 quarters: 11 - 4 + 16 = 23.
    ASSERT_EQ(items.size(), 1u + 4 + 16 + 2);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(items[static_cast<std::size_t>(5 + k)], Rest(5 + k / 4));
    }
    EXPECT_EQ(items[4], Rest(4, "w"));
    EXPECT_EQ(items[21], Rest(9, "w"));
    EXPECT_EQ(session.piece.itemCount[1], 23);
    EXPECT_EQ(session.trackSelection, Tracks({1}));
}

TEST_F(TempoEdits, RestsReplaceEverythingInTheBarsMetersToo)
{
    GivenTrack(1, {Meter(1), Rest(1, "w"), Meter(2), Rest(2, "h"), Rest(2, "h"), Rest(3, "w")});
    ASSERT_TRUE(SetUpTempoRests(session, ui, {2, 2, "e.", 2}));
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"METER:1", "R:1", "R:2", "R:2", "R:3"}));
    EXPECT_EQ(Items(1)[2].noteValue, "e.");
}

TEST_F(TempoEdits, RestsThatWouldNotFitLeaveTheTrackAsItWasUnlessTheCapacityGrows)
{
    // Capacity 100: bars 1-2 (the meter and two rests) as 60 rests each
    // would leave 121 items.
    GivenWholeRests(3);
    const std::string before = Bytes(1);
    // nullopt stands for a cancelled prompt: the edit returns false, and both the file and the
    // count of 4 stay untouched.
    ui.scriptedInputs = {std::nullopt};
    EXPECT_FALSE(SetUpTempoRests(session, ui, {1, 2, "s", 60}));
    ASSERT_EQ(ui.inputPrompts.size(), 1u);
    EXPECT_EQ(ui.inputPrompts[0], "The maximum of 100 items has been reached for track 1.\n"
                                  "Enter a larger number or press Return to cancel.");
    EXPECT_EQ(Bytes(1), before);
    EXPECT_EQ(session.piece.itemCount[1], 4);

    ui.scriptedInputs = {"200"};
    ASSERT_TRUE(SetUpTempoRests(session, ui, {1, 2, "s", 60}));
    EXPECT_EQ(session.piece.header.itemsPerTrack, 200);
    // The whole rest of bar 3 is left beside the 2 * 60 new ones. Undo must bring back the
    // capacity of 100 together with the records, since raising it belongs to the same edit.
    EXPECT_EQ(session.piece.itemCount[1], 120 + 1);
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EXPECT_EQ(Bytes(1), before);
    EXPECT_EQ(session.piece.header.itemsPerTrack, 100);
}

TEST_F(TempoEdits, ABarRangeNotOnTrackOneChangesNothing)
{
    GivenWholeRests(3);
    const std::string before = Bytes(1);
    EXPECT_FALSE(SetUpTempoRests(session, ui, {4, 5, "q", 4}));
    EXPECT_EQ(ui.LastMessage().text, "Bar number 4 Track 1 not found");
    EXPECT_EQ(Bytes(1), before);
}

TEST_F(TempoEdits, ASeriesInsertedBeforeFourRestsThenRevisedDownwards)
{
    GivenTrack(1, {Meter(1), Rest(1), Rest(1), Rest(2), Rest(2), Rest(3, "h")});
    // Four rests leave three steps, so the speed rises by (90 - 60) / 3 = 10 per rest.
    ASSERT_TRUE(SetUpTempoSeries(session, ui, Series(1, 2, true, 60, 90)));
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"METER:1", "TEMPO 60:1", "R:1", "TEMPO 70:1", "R:1",
                                                  "TEMPO 80:2", "R:2", "TEMPO 90:2", "R:2", "R:3"}));
    EXPECT_EQ(Items(1)[1], Tempo(60, 1));
    // Compiled items count from 1 and the vector from Items counts from 0, so this is the TEMPO 60
    // checked above as Items(1)[1].
    EXPECT_EQ(session.piece.Item(1, 2).key, 130);
    EXPECT_EQ(session.piece.Item(1, 8).value, 90);

    // By item, from the first rest: the TEMPO item in front of it belongs to the series.
    TempoSeriesParams revise = Series(3, 9, false, 90, 60);
    revise.passage.mode = PassageMode::ByItem;
    ASSERT_TRUE(SetUpTempoSeries(session, ui, revise));
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"METER:1", "TEMPO 90:1", "R:1", "TEMPO 80:1", "R:1",
                                                  "TEMPO 70:2", "R:2", "TEMPO 60:2", "R:2", "R:3"}));
}

TEST_F(TempoEdits, TheSeriesReachesItsToValueOverAnyNumberOfRests)
{
    GivenTrack(1, {Rest(1), Rest(1), Rest(1), Rest(1), Rest(2), Rest(2), Rest(2), Rest(2)});
    ASSERT_TRUE(SetUpTempoSeries(session, ui, Series(1, 2, true, 40, 100)));
    std::vector<std::string> speeds;
    for (const TrackRecord& record : Items(1)) {
        if (record.noteName == "TEMPO") {
            speeds.push_back(record.dynamics);
        }
    }
    // The step is 60 / 7, about 8.57, and each speed is rounded from its exact place: 48.57 gives
    // 49, 57.14 gives 57. Adding up a step already rounded to 9 would end at 103.
    EXPECT_EQ(speeds, (std::vector<std::string>{"40", "49", "57", "66", "74", "83", "91", "100"}));
}

TEST_F(TempoEdits, OneRestTakesTheFromValue)
{
    GivenTrack(1, {Meter(1), Rest(1, "w"), Rest(2, "w")});
    // With a single rest there is no interval to divide, so the toValue of 120 plays no part.
    ASSERT_TRUE(SetUpTempoSeries(session, ui, Series(2, 2, true, 72, 120)));
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"METER:1", "R:1", "TEMPO 72:2", "R:2"}));
}

TEST_F(TempoEdits, ANoteInsideTheRangeRefusesTheInsert)
{
    GivenTrack(1, {Rest(1), {"C", "4", "q", "0", "64", "1"}, Rest(2)});
    const std::string before = Bytes(1);
    EXPECT_FALSE(SetUpTempoSeries(session, ui, Series(1, 2, true, 60, 90)));
    EXPECT_EQ(ui.LastMessage().text, "Tempos can only be inserted before rests");
    EXPECT_EQ(ui.LastMessage().title, "Continuous Controller");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Stop);
    EXPECT_EQ(Bytes(1), before);
    EXPECT_EQ(ui.status[2], "Select a menu item");
}

TEST_F(TempoEdits, PercentagesChangeSpeedsAndHoldThemWithinTheirLimits)
{
    GivenTrack(1, {Tempo(60, 1), Rest(1), Tempo(990, 1), Rest(1), Rest(2)});
    TempoSeriesParams revise = Series(1, 1, false, 0, 0);
    // The percentage takes the place of fromValue and toValue. 60 becomes 66, while 990 would
    // become 1089 and is cut to 999, the one held value in the status line.
    revise.percent = 10;
    ASSERT_TRUE(SetUpTempoSeries(session, ui, revise));
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"TEMPO 66:1", "R:1", "TEMPO 999:1", "R:1", "R:2"}));
    EXPECT_EQ(ui.status[1], "1 value was held within 4 to 999");

    // Inserted with a percentage: the speed in force before the range, changed.
    TempoSeriesParams insert = Series(2, 2, true, 0, 0);
    insert.percent = -10;
    ASSERT_TRUE(SetUpTempoSeries(session, ui, insert));
    EXPECT_EQ(Shape(1).back(), "R:2");
    // A negative percentage divides by 1.1 instead of multiplying by 0.9, which would give 899, so
    // it reverses a rise of the same size.
    EXPECT_EQ(Shape(1)[4], "TEMPO 908:2");  // 999 / 1.1
}

TEST_F(TempoEdits, ASeriesFromZeroIsHeldAtTheSlowestTempoAFileTakes)
{
    GivenTrack(1, {Rest(1), Rest(1), Rest(1)});
    ASSERT_TRUE(SetUpTempoSeries(session, ui, Series(1, 1, true, 0, 8)));
    // The speeds before the limit are 0, 4 and 8. The first is raised to 4; the second is 4
    // already and does not count as held.
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"TEMPO 4:1", "R:1", "TEMPO 4:1", "R:1", "TEMPO 8:1", "R:1"}));
    EXPECT_EQ(ui.status[1], "1 value was held within 4 to 999");
}

TEST_F(TempoEdits, UndoTakesBackTheRestsAndTheSeries)
{
    GivenWholeRests(4);
    const std::string original = Bytes(1);
    ASSERT_TRUE(SetUpTempoRests(session, ui, {2, 3, "q", 4}));
    const std::string withRests = Bytes(1);
    ASSERT_TRUE(SetUpTempoSeries(session, ui, Series(2, 3, true, 60, 120)));
    EXPECT_EQ(session.piece.itemCount[1], 1 + 1 + 8 + 8 + 1);

    // Edits come back newest first, so this Undo must land on the withRests snapshot and the next
    // one on original.
    UndoResult undone = UndoLastEdit(session, ui);
    ASSERT_EQ(undone.outcome, UndoOutcome::Done);
    EXPECT_EQ(undone.description, "Set Up a Series of Tempos");
    EXPECT_EQ(Bytes(1), withRests);
    undone = UndoLastEdit(session, ui);
    ASSERT_EQ(undone.outcome, UndoOutcome::Done);
    EXPECT_EQ(undone.description, "Set Up Rests for a Series of Tempos");
    EXPECT_EQ(Bytes(1), original);
    EXPECT_EQ(session.piece.itemCount[1], 5);
}

}  // namespace
}  // namespace sorvanta::testing
