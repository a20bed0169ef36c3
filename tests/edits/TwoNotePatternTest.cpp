// Set up a 2 Note Pattern: a bar range replaced by two notes taking turns.
#include "edits/TwoNotePattern.h"
#include "support/EditFixture.h"

namespace sorvanta::testing {
namespace {

// Most tests run SetUpTwoNotePattern on prepared tracks and compare the records, counts or file
// bytes it leaves; one calls TwoNotePatternItems directly to see the generated items without a
// track. Trill fixes the notes at C5 and Db5 in sixteenths, so those tests vary just the tracks,
// the bars and the number of notes per bar.
class TwoNotePattern : public EditFixture {
protected:
    TwoNotePatternParams Trill(std::initializer_list<int> tracks, int from, int to, int perBar)
    {
        return {Tracks(tracks), from, to, "C", "5", "Db", "5", "s", perBar};
    }

    static std::vector<std::string> Written(const std::vector<TrackRecord>& records)
    {
        std::vector<std::string> items;
        for (const TrackRecord& r : records) {
            items.push_back(r.noteName + r.octave + r.noteValue + "/" + r.adjustment + "/" + r.dynamics + ":" + r.bar);
        }
        return items;
    }
};

TEST_F(TwoNotePattern, FourPerBarOverBarsThreeAndFourAlternatesInEachBar)
{
    GivenTrack(2, QuartersInBars({1, 2, 3, 3, 3, 4, 5}));
    ASSERT_TRUE(SetUpTwoNotePattern(session, ui, Trill({2}, 3, 4, 4)));
    const auto items = Items(2);
    // Bars 3 and 4 give up four items for eight: 7 - 4 + 8 = 11. The count per bar is independent
    // of the note value, so four sixteenths are written although they last one quarter.
    ASSERT_EQ(items.size(), 2u + 8u + 1u);
    const std::vector<TrackRecord> pattern(items.begin() + 2, items.begin() + 10);
    EXPECT_EQ(Written(pattern), (std::vector<std::string>{
                                    "C5s/0/64:3", "Db5s/0/64:3", "C5s/0/64:3", "Db5s/0/64:3",
                                    "C5s/0/64:4", "Db5s/0/64:4", "C5s/0/64:4", "Db5s/0/64:4"}));
    EXPECT_EQ(items.front().bar, "1");
    EXPECT_EQ(items.back().bar, "5");
    EXPECT_EQ(session.piece.itemCount[2], 11);
    // Compiled items count from 1, so item 4 is the second pattern note, Db5.
    EXPECT_EQ(session.piece.Item(2, 4).key, 73);
    EXPECT_EQ(ui.status[2], "Select a menu item");
}

TEST_F(TwoNotePattern, AnOddCountStartsEachBarWithNoteOne)
{
    const auto items = TwoNotePatternItems({Tracks({2}), 1, 2, "C", "4", "R", "0", "e", 3});
    // The turn starts over at the bar line, so with 3 per bar two C notes meet there.
    EXPECT_EQ(Written(items), (std::vector<std::string>{"C4e/0/64:1", "R0e/0/64:1", "C4e/0/64:1", "C4e/0/64:2",
                                                        "R0e/0/64:2", "C4e/0/64:2"}));
}

TEST_F(TwoNotePattern, ATrackThePatternWouldOverfillStaysExactlyAsItWas)
{
    session.piece.header.itemsPerTrack = 12;
    GivenTrack(2, QuartersInBars({1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));  // 10 items, bar 2 has 2
    GivenTrack(3, QuartersInBars({1, 2, 2, 3}));
    const auto before = FileBytes(Paths().TrackFile(2));
    // Bar 2 of track 2 gives up 2 items for 4: 12 items, one more than fits.
    ASSERT_TRUE(SetUpTwoNotePattern(session, ui, Trill({2, 3}, 2, 2, 4)));
    // The call still returned true, as track 3 was patterned; the track without room is skipped
    // with a message.
    EXPECT_EQ(FileBytes(Paths().TrackFile(2)), before);
    EXPECT_EQ(session.piece.itemCount[2], 10);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Space Limitation");
    // The spaces keep the 2 in a capacity of 12 from passing as the track number.
    EXPECT_NE(ui.messages[0].text.find(" 2 "), std::string::npos);
    EXPECT_EQ(Items(3).size(), 6u) << "the other track still gets its pattern";
}

TEST_F(TwoNotePattern, ExactlyFullStillFits)
{
    session.piece.header.itemsPerTrack = 12;
    GivenTrack(2, QuartersInBars({1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));
    // 10 - 2 + 3 = 11 items, one below the capacity of 12, is the most a track takes.
    ASSERT_TRUE(SetUpTwoNotePattern(session, ui, Trill({2}, 2, 2, 3)));
    EXPECT_EQ(session.piece.itemCount[2], 11);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TwoNotePattern, TheTempoAndPedalTracksAreNeverPatterned)
{
    // The selection has one character per track, starting with track 1: tracks 2 to 13 keep their
    // 1, while 1 and 14 to 16 are cleared. With 1 and 16 selected nothing is left, so the call
    // below returns false although the bars exist.
    EXPECT_EQ(PatternTrackSelection("1111111111111111"), "0111111111111000");
    GivenTrack(1, QuartersInBars({1, 2}));
    GivenTrack(16, {Typed("SUSON", "", "", 1), Typed("SUSOF", "", "", 2)});
    const auto before = PieceFiles();
    EXPECT_FALSE(SetUpTwoNotePattern(session, ui, Trill({1, 16}, 1, 2, 2)));
    EXPECT_EQ(PieceFiles(), before);
}

TEST_F(TwoNotePattern, AMissingBarChangesNothingAndUndoTakesAPatternBack)
{
    GivenTrack(2, QuartersInBars({1, 2, 3}));
    const auto before = PieceFiles();
    EXPECT_FALSE(SetUpTwoNotePattern(session, ui, Trill({2}, 4, 5, 2)));
    EXPECT_EQ(ui.LastMessage().text, "Bar number 4 Track 2 not found");
    EXPECT_EQ(PieceFiles(), before);
    ExpectUndoRestores([&] { EXPECT_TRUE(SetUpTwoNotePattern(session, ui, Trill({2}, 2, 3, 8))); });
}

}  // namespace
}  // namespace sorvanta::testing
