// Set a Track to Rests, Delete by Bar and Renumber Bars.
#include "edits/DeleteByBar.h"
#include "edits/RenumberBars.h"
#include "edits/SetTrackToRests.h"
#include "support/EditFixture.h"

namespace sorvanta::testing {
namespace {

using TrackAndBarEdits = EditFixture;

// Tests write tracks, run one edit on the session and read the records back; this helper cuts a
// record to name and bar, enough to tell which items went, stayed or moved. QuartersInBars names
// its quarters in turn from C to B, which makes an item easy to recognise in the lists. Undo is
// checked by handing the edit as a lambda to ExpectUndoRestores.
std::vector<std::string> NamesAndBars(const std::vector<TrackRecord>& records)
{
    std::vector<std::string> items;
    for (const TrackRecord& r : records) {
        items.push_back(r.noteName + ":" + r.bar);
    }
    return items;
}

TEST_F(TrackAndBarEdits, SetTrackToRestsKeepsPedalsTemposRestsAndItemsOfNoLength)
{
    GivenTrack(2, {Typed("C", "4", "q", 1), Typed("SUSON", "", "", 1), Typed("TEMPO", "", "q", 1),
                   Typed("R", "0", "h", 1), Typed("D#", "5", "e", 2), Typed("E", "4", "", 2),
                   Typed("F", "4", "q", 2)});
    ASSERT_TRUE(SetTrackToRests(session, ui, 2));
    const auto items = Items(2);
    EXPECT_EQ(NamesAndBars(items), (std::vector<std::string>{"R:1", "SUSON:1", "TEMPO:1", "R:1", "R:2", "E:2", "R:2"}));
    // The record changes in its name alone: octave 5 and dynamics 64 stay as text, while the
    // compiled item gets key 0 and value 0. Its length is kept, 240 ticks for an eighth.
    EXPECT_EQ(items[4], (TrackRecord{"R", "5", "e", "0", "64", "2"})) << "its other fields stay";
    EXPECT_EQ(session.piece.Item(2, 5).key, 0);
    EXPECT_EQ(session.piece.Item(2, 5).value, 0);
    EXPECT_EQ(session.piece.Item(2, 5).ticks, 240);
    EXPECT_EQ(session.piece.Item(2, 2).key, 128) << "the pedal stays compiled";
    EXPECT_EQ(ui.status[2], "Select a menu item");
    GivenTrack(3, QuartersInBars({1, 1, 2}));
    ExpectUndoRestores([&] { EXPECT_TRUE(SetTrackToRests(session, ui, 3)); });
}

TEST_F(TrackAndBarEdits, DeleteByBarRemovesTheBarsOrTheirBeatWindow)
{
    struct Case {
        const char* name;
        // With startingBeat and beats at 0, whole bars go. In these tracks of quarters beat n is
        // the nth item of its bar, so 2 beats from beat 2 take F and G out of E, F, G, A. Later
        // bars keep their numbers: D stays in bar 4.
        int from, to, startingBeat, beats;
        std::vector<std::string> left;
    } cases[] = {
        {"bars 2 to 3", 2, 3, 0, 0, {"C:1", "D:1", "D:4"}},
        {"beats 2 and 3 of bar 2", 2, 2, 2, 2, {"C:1", "D:1", "E:2", "A:2", "B:3", "C:3", "D:4"}},
        {"the first beat of bar 2 only", 2, 2, 1, 1, {"C:1", "D:1", "F:2", "G:2", "A:2", "B:3", "C:3", "D:4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GivenTrack(2, QuartersInBars({1, 1, 2, 2, 2, 2, 3, 3, 4}));
        DeleteByBarParams params{Tracks({2}), {}};
        params.passage.rangeFrom = c.from;
        params.passage.rangeTo = c.to;
        params.passage.startingBeat = c.startingBeat;
        params.passage.numberOfBeats = c.beats;
        ASSERT_TRUE(DeleteByBar(session, ui, params));
        EXPECT_EQ(NamesAndBars(Items(2)), c.left);
        EXPECT_EQ(session.piece.itemCount[2], static_cast<int>(c.left.size()));
    }
}

TEST_F(TrackAndBarEdits, UndoTakesBackDeleteByBarOnEveryTrack)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3}));
    GivenTrack(3, QuartersInBars({1, 2, 2, 3}));
    DeleteByBarParams bar2{Tracks({2, 3}), {}};
    bar2.passage.rangeFrom = bar2.passage.rangeTo = 2;
    ExpectUndoRestores([&] { EXPECT_TRUE(DeleteByBar(session, ui, bar2)); });
}

TEST_F(TrackAndBarEdits, RenumberBarsContinuesUpwardsWhereARepeatStartsOver)
{
    // Where the bar falls from 3 back to 2, that item and those after it are raised by 2, giving
    // 4, 5, 6. On track 3 the raise is 5, so 1 and 3 become 6 and 8 with the gap between them
    // intact.
    GivenTrack(2, QuartersInBars({1, 1, 2, 3, 2, 3, 4}));
    GivenTrack(3, QuartersInBars({1, 3, 5, 1, 3}));  // skipped numbers stay skipped
    GivenTrack(4, QuartersInBars({1, 2, 3}));        // nothing to change
    const auto track4 = FileBytes(Paths().TrackFile(4));
    ASSERT_TRUE(RenumberBars(session, ui));
    EXPECT_EQ(NamesAndBars(Items(2)),
              (std::vector<std::string>{"C:1", "D:1", "E:2", "F:3", "G:4", "A:5", "B:6"}));
    EXPECT_EQ(NamesAndBars(Items(3)), (std::vector<std::string>{"C:1", "D:3", "E:5", "F:6", "G:8"}));
    EXPECT_EQ(FileBytes(Paths().TrackFile(4)), track4);
    EXPECT_EQ(session.piece.Item(2, 7).bar, 6);
    EXPECT_EQ(session.piece.Item(3, 5).bar, 8);
}

TEST_F(TrackAndBarEdits, UndoTakesBackRenumberBars)
{
    // The second 5 and 6 have to change, or there would be no edit to undo.
    GivenTrack(2, QuartersInBars({5, 6, 5, 6}));
    ExpectUndoRestores([&] { EXPECT_TRUE(RenumberBars(session, ui)); });
}

TEST_F(TrackAndBarEdits, RenumberBarsRefusesBarsTheFieldCannotHold)
{
    // The returning 9998 would continue as 10000. The message names that new number, not the one
    // in the record.
    GivenTrack(2, QuartersInBars({9998, 9999, 9998}));
    const auto before = PieceFiles();
    EXPECT_FALSE(RenumberBars(session, ui));
    EXPECT_EQ(ui.LastMessage().text, "Bar number 10000 Track 2 invalid");
    EXPECT_EQ(PieceFiles(), before);
}

}  // namespace
}  // namespace sorvanta::testing
