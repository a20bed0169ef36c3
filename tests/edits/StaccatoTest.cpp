// Apply Staccato shortens the notes of a passage and fills each gap with a
// rest; Reverse Staccato joins the pairs again, giving back the original
// track files.
#include "edits/ApplyStaccato.h"
#include "edits/ReverseStaccato.h"
#include "support/EditFixture.h"

namespace sorvanta::testing {
namespace {

using P = StaccatoProportion;

// The value is the third field and the bar the last. Records built here go straight to the split,
// with no piece or session behind them.
TrackRecord ItemOf(const std::string& name, const std::string& value) { return {name, "4", value, "0", "64", "1"}; }

// Note and rest add up to the original value: h at ThreeQuarters gives q. and e, at OneQuarter e
// and q. instead. Dotted values, tuplets and z split into equal halves in these cases even when
// another proportion is asked for, and a tuplet halves by doubling its number, as q3 becomes two
// q6. The join is not told the proportion, so a pair must point back to one original by itself.
TEST(StaccatoValues, EachValueSplitsAsItsRuleSaysAndJoinsBack)
{
    struct Case {
        const char* value;
        P proportion;
        const char* note;
        const char* rest;
    } cases[] = {
        {"q", P::OneHalf, "e", "e"},         {"q.", P::OneHalf, "e.", "e."},
        {"q3", P::OneHalf, "q6", "q6"},      {"q3", P::OneQuarter, "q6", "q6"},
        {"h", P::ThreeQuarters, "q.", "e"},  {"h", P::OneQuarter, "e", "q."},
        {"w", P::OneQuarter, "q", "h."},     {"z", P::OneQuarter, "y", "y"},
        {"q.", P::ThreeQuarters, "e.", "e."}, {"e..", P::OneHalf, "s..", "s.."},
        {"t", P::ThreeQuarters, "z.", "y"},  {"q12", P::OneHalf, "q24", "q24"},
        {"e5", P::OneHalf, "e10", "e10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + std::to_string(static_cast<int>(c.proportion)));
        const auto split = SplitForStaccato(ItemOf("C", c.value), c.proportion);
        ASSERT_TRUE(split.has_value());
        EXPECT_EQ(*split, (StaccatoSplit{c.note, c.rest}));
        EXPECT_EQ(JoinedStaccatoValue(split->note, split->rest), std::optional<std::string>(c.value));
    }
}

TEST(StaccatoValues, ItemsStaccatoLeavesAlone)
{
    // An empty result means the item stays as it is. Here that covers tied values such as hq, the
    // short y and y., a rest, items that are not notes, and value texts the rules do not know,
    // such as a capital Q.
    const TrackRecord kept[] = {
        ItemOf("C", "hq"), ItemOf("C", "y"), ItemOf("C", "y."), ItemOf("R", "q"), ItemOf("TEMPO", "q"),
        ItemOf("SUSON", ""), ItemOf("C", "Q"), ItemOf("C", "q3e"),
    };
    for (const TrackRecord& item : kept) {
        SCOPED_TRACE(item.noteName + " " + item.noteValue);
        EXPECT_FALSE(SplitForStaccato(item, P::OneHalf).has_value());
    }
}

class Staccato : public EditFixture {
protected:
    // The same bars and proportion apply to each listed track; the default proportion serves tests
    // where it makes no difference.
    StaccatoParams Bars(std::initializer_list<int> tracks, int from, int to, P proportion = P::OneHalf)
    {
        StaccatoParams params;
        params.trackSelection = Tracks(tracks);
        params.passage.rangeFrom = from;
        params.passage.rangeTo = to;
        params.proportion = proportion;
        return params;
    }

    // A track file up to and including its end marker: what a track shrunk
    // by an edit leaves after that is never read.
    std::string BytesToEnd(int track)
    {
        const std::string bytes = FileBytes(Paths().TrackFile(track));
        // Stepping by whole records means END counts only at the start of a record, not inside
        // one. A partial record at the end of the file is not examined, and a file without a
        // marker comes back whole.
        for (std::size_t at = 0; at + trackRecordSize <= bytes.size(); at += trackRecordSize) {
            if (bytes.compare(at, 3, "END") == 0) {
                return bytes.substr(0, at + trackRecordSize);
            }
        }
        return bytes;
    }

    // Octave and bar are left out, so a test that cares about them compares whole records instead.
    std::vector<std::string> Values(int track)
    {
        std::vector<std::string> values;
        for (const TrackRecord& record : Items(track)) {
            values.push_back(record.noteName + ":" + record.noteValue);
        }
        return values;
    }
};

TEST_F(Staccato, ApplyThenReverseGivesBackTheTrackFilesByteForByte)
{
    // Every value the rules name, in bars 1 and 2, a rest between them and
    // bar 3 outside the passage.
    const std::vector<TrackRecord> track = {
        Typed("C", "4", "q", 1),  Typed("D", "4", "q.", 1), Typed("E", "4", "q3", 1), Typed("F", "4", "h", 1),
        Typed("R", "0", "e", 1),  Typed("G", "4", "hq", 2), Typed("A", "4", "w", 2),  Typed("B", "4", "z", 2),
        Typed("C", "5", "e..", 2), Typed("D", "5", "t", 2), Typed("E", "5", "y", 2), Typed("F", "5", "q", 3),
    };
    GivenTrack(2, track);
    GivenTrack(3, QuartersInBars({1, 1, 2, 2, 3}, "e"));
    const std::string original2 = BytesToEnd(2);
    const std::string original3 = BytesToEnd(3);
    // Each round starts from the files the round before restored, so an error in one proportion
    // also shows in the next.
    for (const P proportion : {P::OneQuarter, P::OneHalf, P::ThreeQuarters}) {
        SCOPED_TRACE(static_cast<int>(proportion));
        ASSERT_TRUE(ApplyStaccato(session, ui, Bars({2, 3}, 1, 2, proportion)));
        // Without this check an Apply that did nothing would pass the comparison below.
        EXPECT_NE(BytesToEnd(2), original2);
        EXPECT_EQ(Items(2).back(), track.back()) << "bar 3 is outside the passage";
        ASSERT_TRUE(ReverseStaccato(session, ui, Bars({2, 3}, 1, 2, proportion)));
        EXPECT_EQ(BytesToEnd(2), original2);
        EXPECT_EQ(BytesToEnd(3), original3);
        EXPECT_EQ(session.piece.itemCount[2], 12);
    }
}

// At ThreeQuarters q becomes e. and s, h becomes q. and e, and the tied hq stays, so three items
// grow to five.
TEST_F(Staccato, ApplyWritesTheNoteAndItsRestWithTheNotesBar)
{
    GivenTrack(2, {Typed("C", "4", "q", 1), Typed("D", "4", "h", 2), Typed("E", "4", "hq", 2)});
    ASSERT_TRUE(ApplyStaccato(session, ui, Bars({2}, 1, 2, P::ThreeQuarters)));
    EXPECT_EQ(Values(2), (std::vector<std::string>{"C:e.", "R:s", "D:q.", "R:e", "E:hq"}));
    const auto items = Items(2);
    // This vector counts from 0, so index 3 is the fourth item, the rest after D, which takes bar
    // 2 from its note. The piece's own Item counts from 1: Item(2, 2) is the rest s after C on
    // track 2.
    EXPECT_EQ(items[3], (TrackRecord{"R", "0", "e", "0", "0", "2"}));
    EXPECT_EQ(session.piece.itemCount[2], 5);
    EXPECT_EQ(session.piece.Item(2, 2).key, 0);
    EXPECT_EQ(session.piece.Item(2, 2).ticks, 120);
    EXPECT_EQ(ui.status[2], "Select a menu item");
}

TEST_F(Staccato, ReverseJoinsOnlyANoteFollowedByARest)
{
    // A shortened pair, a note before a note, a tied note before a rest, and
    // a rest before a rest.
    GivenTrack(2, {Typed("C", "4", "e", 1), Typed("R", "0", "e", 1), Typed("D", "4", "q", 1), Typed("E", "4", "q", 1),
                   Typed("F", "4", "qe", 1), Typed("R", "0", "e", 1), Typed("R", "0", "e", 1),
                   Typed("G", "4", "s", 1), Typed("R", "0", "e.", 1)});
    // The parameters say OneHalf, yet G's s and e. still join to q: the values of the pair decide,
    // not the proportion passed in.
    ASSERT_TRUE(ReverseStaccato(session, ui, Bars({2}, 1, 1)));
    EXPECT_EQ(Values(2), (std::vector<std::string>{"C:q", "D:q", "E:q", "F:qe", "R:e", "R:e", "G:q"}));
}

// Apply would leave the y as it is, and Reverse would then take it and the rest behind it for a
// shortened pair: y and y join to z. The rest counts even when it lies in bar 2, outside the
// passage. In the tuplet case, doubling 999999999 gives 1999999998, one digit more.
TEST_F(Staccato, ApplyRefusesAPassageReverseCouldNotGiveBack)
{
    struct Case {
        const char* name;
        std::vector<TrackRecord> track;
        int item;
        P proportion;
    } cases[] = {
        {"a y before a rest", {Typed("C", "4", "q", 1), Typed("D", "4", "y", 1), Typed("R", "0", "y", 1)}, 2,
         P::OneHalf},
        {"a dotted y before a rest after the passage",
         {Typed("C", "4", "q", 1), Typed("D", "4", "y.", 1), Typed("R", "0", "q", 2)}, 2, P::OneHalf},
        {"a tuplet too long for the field",
         {Typed("C", "4", "q", 1), Typed("D", "4", "q999999999", 1)}, 2, P::OneQuarter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Track 3 is valid and comes first, so it would already be changed if tracks were checked
        // and written one at a time.
        GivenTrack(3, QuartersInBars({1, 1}));
        GivenTrack(4, c.track);
        const auto before = PieceFiles();
        ui.messages.clear();
        EXPECT_FALSE(ApplyStaccato(session, ui, Bars({3, 4}, 1, 1, c.proportion)));
        EXPECT_EQ(PieceFiles(), before) << "no track is changed, not even the one before";
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Apply Staccato");
        EXPECT_NE(ui.messages[0].text.find("Item " + std::to_string(c.item) + " on Track 4"), std::string::npos)
            << ui.messages[0].text;
    }
}

TEST_F(Staccato, ATrackThatWouldOverflowRefusesTheWholeEdit)
{
    // Track 2 would grow from two items to four and fit; track 3 would grow from three to six,
    // which this limit already refuses. Track 2 must then stay untouched too.
    session.piece.header.itemsPerTrack = 6;
    GivenTrack(2, QuartersInBars({1, 1}));
    GivenTrack(3, QuartersInBars({1, 1, 1}));
    const auto before = PieceFiles();
    EXPECT_FALSE(ApplyStaccato(session, ui, Bars({2, 3}, 1, 1)));
    EXPECT_EQ(PieceFiles(), before);
    EXPECT_EQ(ui.LastMessage().title, "Space Limitation");
}

TEST_F(Staccato, UndoTakesBackApplyAndReverse)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
    ExpectUndoRestores([&] { EXPECT_TRUE(ApplyStaccato(session, ui, Bars({2}, 1, 2))); });
    // The edit above was undone, so the staccato is applied again to give Reverse pairs to join.
    ASSERT_TRUE(ApplyStaccato(session, ui, Bars({2}, 1, 2)));
    ExpectUndoRestores([&] { EXPECT_TRUE(ReverseStaccato(session, ui, Bars({2}, 1, 2))); });
}

}  // namespace
}  // namespace sorvanta::testing
