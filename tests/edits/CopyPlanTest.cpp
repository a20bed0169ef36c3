// What the three copy commands do to the tracks, worked out before anything
// is written.
#include "support/PassageFixture.h"
#include "edits/CopyItems.h"
#include "edits/CopySection.h"
#include "edits/VerticalCopy.h"
#include "support/SectionCopy.h"

namespace sorvanta::testing {
namespace {

using CopyPlan = PassageFixture;

// Shortens records to text such as "C4:1" for note, octave and bar. Note values and the other
// fields are left out, so a comparison through it says nothing about them. A record without an
// octave gives just its name, as in "SUSON:2".
std::vector<std::string> BarsOf(const std::vector<TrackRecord>& records)
{
    std::vector<std::string> bars;
    for (const TrackRecord& record : records) {
        bars.push_back(record.noteName + record.octave + ":" + record.bar);
    }
    return bars;
}

// Source and destination are the same track, so a copy that read items after placing others would
// pick up its own output. Each expected list differs from what such a copy would give.
TEST_F(CopyPlan, ACopyOnItsOwnTrackReadsThePassageAsItWasBefore)
{
    // One item per bar, bars 1 to 6: C4 D4 E4 F4 G4 A4.
    const auto track = QuartersInBars({1, 2, 3, 4, 5, 6});
    // Set up once for all cases: planning leaves the track as it is, and each splice is applied to
    // the local list only.
    GivenTrack(2, track);
    struct Case {
        const char* name;
        CopySectionParams params;
        std::vector<std::string> result;
    };
    CopySectionParams withOffset = SectionOf(Tracks({2}), 1, 2, CopyMode::Add);
    withOffset.barOffset = 6;
    // In the Replace of bars 1 to 4 at bar 3, four items go over items 3 to 6. Items 3 and 4 are
    // source and target at once; the result ends in E4 F4, where reading the overwritten items
    // would give C4 D4 again. With the offset of 6, bars 1 and 2 arrive as 7 and 8, while the
    // other cases keep their bar numbers.
    const Case cases[] = {
        {"add appends with the bar offset", withOffset,
         {"C4:1", "D4:2", "E4:3", "F4:4", "G4:5", "A4:6", "C4:7", "D4:8"}},
        {"insert at bar 3 copies bars 5-6 as they stood", SectionOf(Tracks({2}), 5, 6, CopyMode::Insert, 3),
         {"C4:1", "D4:2", "G4:5", "A4:6", "E4:3", "F4:4", "G4:5", "A4:6"}},
        {"replace at bar 3 with bars 1-4 runs past the end", SectionOf(Tracks({2}), 1, 4, CopyMode::Replace, 3),
         {"C4:1", "D4:2", "C4:1", "D4:2", "E4:3", "F4:4"}},
        {"replace inside the track keeps its length", SectionOf(Tracks({2}), 6, 6, CopyMode::Replace, 2),
         {"C4:1", "A4:6", "E4:3", "F4:4", "G4:5", "A4:6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassageSource source = OpenPieceSource();
        const EditPlan plan = PlanCopySection(session.piece, source, c.params, ui);
        ASSERT_EQ(plan.splices.size(), 1u);
        EXPECT_EQ(plan.splices[0].track, 2);
        EXPECT_EQ(BarsOf(Spliced(track, plan.splices[0])), c.result);
        EXPECT_TRUE(ui.messages.empty());
    }
}

// Records written by another program may have fields off their places or
// bytes that are no text; a copy writes them as this program writes items.
TEST_F(CopyPlan, ARecordWrittenByHandIsCopiedAsTheProgramWritesIt)
{
    const auto track = QuartersInBars({1, 2});
    GivenTrack(2, track);
    // One byte goes in at the front and one comes out behind the note name, so the record keeps
    // its length and the record after it stays in its place.
    std::string shifted = FormatTrackRecord(track[0]);
    shifted.insert(0, " ");  // the note name one place to the right
    shifted.erase(5, 1);
    // Guards the premise: the shifted bytes must still read as the same record, or the comparison
    // at the end would be between different notes.
    ASSERT_EQ(ParseTrackRecord(shifted), track[0]);
    // Written over the file that GivenTrack made, with the END record that closes a track.
    WriteBytes(Paths().TrackFile(2), shifted + FormatTrackRecord(track[1]) + FormatTrackRecord({"END", "", "", "", "", ""}));
    PassageSource source = OpenPieceSource();
    const EditPlan plan = PlanCopySection(session.piece, source, SectionOf(Tracks({2}), 1, 2, CopyMode::Add), ui);
    ASSERT_EQ(plan.splices.size(), 1u);
    // Compared as bytes, because both spellings parse to equal records and a comparison of records
    // could not tell them apart.
    EXPECT_EQ(plan.splices[0].insertedBytes, FormatTrackRecord(track[0]) + FormatTrackRecord(track[1]));
}

// Each listed track gets a splice of its own, built from its own items. Rests and SUSON records
// are copied in place, with their names untouched by the transposition.
TEST_F(CopyPlan, CopySectionTransposesEachTrackOntoItself)
{
    GivenTrack(2, {Typed("C", "4", "q", 1), Typed("B", "4", "q", 1), Typed("R", "0", "h", 2)});
    GivenTrack(3, {Typed("E", "3", "w", 1), Typed("SUSON", "", "", 2), Typed("Db", "3", "w", 2)});
    CopySectionParams params = SectionOf(Tracks({2, 3}), 1, 2, CopyMode::Add);
    params.transposition = {7, 0};  // up a perfect 5th
    PassageSource source = OpenPieceSource();
    const EditPlan plan = PlanCopySection(session.piece, source, params, ui);
    ASSERT_EQ(plan.splices.size(), 2u);
    // Positions count from 1, so an append to three items starts at 4.
    EXPECT_EQ(plan.splices[0].first, 4);
    // B4 up seven semitones passes C and lands in the next octave as F#5. In the other track Db3
    // becomes Ab3, so a flat stays spelled as a flat.
    EXPECT_EQ(BarsOf(InsertedRecords(plan.splices[0])), (std::vector<std::string>{"G4:1", "F#5:1", "R0:2"}));
    EXPECT_EQ(BarsOf(InsertedRecords(plan.splices[1])), (std::vector<std::string>{"B3:1", "SUSON:2", "Ab3:2"}));
}

// Tracks are planned in order and the first one without the bar ends the work. Track 4 does have a
// bar 3, yet gets no splice, because track 3 failed before it. Track 2 keeps its splice, unlike
// the refusals that empty the whole plan.
TEST_F(CopyPlan, AMissingAtBarStopsTheCommandKeepingTheTracksBefore)
{
    GivenTrack(2, QuartersInBars({1, 2, 3}));
    GivenTrack(3, QuartersInBars({1, 2}));
    GivenTrack(4, QuartersInBars({1, 2, 3}));
    PassageSource source = OpenPieceSource();
    const EditPlan plan = PlanCopySection(session.piece, source, SectionOf(Tracks({2, 3, 4}), 1, 1, CopyMode::Insert, 3), ui);
    ASSERT_EQ(plan.splices.size(), 1u);
    EXPECT_EQ(plan.splices[0].track, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text, "Bar number  3 on Track  3 not found");
    EXPECT_EQ(ui.LastMessage().title, "Find Bar");
}

// Reaching the capacity is not a refusal: the plan holds the part that fits, and one message tells
// the user about the rest.
TEST_F(CopyPlan, ACopyThatMeetsTheCapacityKeepsWhatFitsAndSaysSo)
{
    session.piece.header.itemsPerTrack = 8;  // at most 7 items
    const auto track = QuartersInBars({1, 1, 2, 2, 3});
    GivenTrack(2, track);
    struct Case {
        CopyMode mode;
        int atBar;
        std::size_t copied;
    };
    // The passage is all five items, and at most seven may stand in the track. Add and Insert have
    // room for 7 - 5 = 2 more. Replace at bar 3 starts on item 5, so it writes items 5, 6 and 7
    // and gets three in.
    for (const Case& c : {Case{CopyMode::Add, 0, 2}, Case{CopyMode::Insert, 2, 2}, Case{CopyMode::Replace, 3, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each case must give exactly one message of its own, so those of the case before have to
        // go.
        ui.messages.clear();
        PassageSource source = OpenPieceSource();
        const EditPlan plan = PlanCopySection(session.piece, source, SectionOf(Tracks({2}), 1, 3, c.mode, c.atBar), ui);
        ASSERT_EQ(plan.splices.size(), 1u);
        EXPECT_EQ(plan.splices[0].InsertedCount(), c.copied);
        EXPECT_EQ(Spliced(track, plan.splices[0]).size(), 7u);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.LastMessage().title, "Space Limitation");
        EXPECT_EQ(ui.LastMessage().text,
                  "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set Parameters to try to increase "
                  "capacity.");
    }
}

// The offset of 15 turns the bars into 9985, 9995 and 10005. The first two still have four digits,
// but the third does not, and that one item empties the plan instead of being left out of it.
TEST_F(CopyPlan, ABarThatWouldNotFitTheBarFieldRefusesTheWholeCopy)
{
    GivenTrack(3, QuartersInBars({9970, 9980, 9990}));
    CopySectionParams params = SectionOf(Tracks({3}), 9970, 9990, CopyMode::Add);
    params.barOffset = 15;
    PassageSource source = OpenPieceSource();
    const EditPlan plan = PlanCopySection(session.piece, source, params, ui);
    EXPECT_TRUE(plan.Empty());
    EXPECT_EQ(ui.LastMessage().text, "Bar number 10005 Track 3 invalid");
}

// The limits apply to the note that results, and one note outside them stops the copy for every
// track in the command.
TEST_F(CopyPlan, ANoteTransposedOutOfTheOctaveFieldOrTheMidiKeysRefusesTheWholeCopy)
{
    struct Case {
        const char* name;
        TrackRecord note;
        Transposition transposition;
        const char* refusal;  // nothing: copied
    };
    // The last case shows that pitch and octave shifts are added before the check: -1 + 12 = 11
    // semitones takes C0 to B0, though the pitch part alone would leave octave 0. B8 to C9 shows
    // that entering octave 9 is allowed; the upper limit is G9, MIDI note 127.
    const Case cases[] = {
        {"C0 down a minor 2nd", Typed("C", "0", "q", 1), {-1, 0},
         "Item 2 of Track 3 (C, octave 0) would go below octave 0 when transposed. Nothing was copied."},
        {"G9 up a minor 2nd", Typed("G", "9", "q", 1), {1, 0},
         "Item 2 of Track 3 (G, octave 9) would go above the highest MIDI note (G, octave 9) when transposed. "
         "Nothing was copied."},
        {"B8 up a minor 2nd is C9", Typed("B", "8", "q", 1), {1, 0}, nullptr},
        {"C0 down a minor 2nd and up an octave is B0", Typed("C", "0", "q", 1), {-1, 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        GivenTrack(2, QuartersInBars({1, 1}));
        // The note under test comes second, which is why the messages say item 2. The D4 before it
        // can be transposed in every case.
        GivenTrack(3, {Typed("D", "4", "q", 1), c.note});
        CopySectionParams params = SectionOf(Tracks({2, 3}), 1, 1, CopyMode::Add);
        params.transposition = c.transposition;
        PassageSource source = OpenPieceSource();
        const EditPlan plan = PlanCopySection(session.piece, source, params, ui);
        // Here both tracks must be planned and nothing said, so the checks on the refusal below do
        // not apply.
        if (c.refusal == nullptr) {
            EXPECT_EQ(plan.splices.size(), 2u);
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        EXPECT_TRUE(plan.Empty()) << "track 2 is not copied either";
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.LastMessage().title, "Validate Transposition");
        EXPECT_EQ(ui.LastMessage().text, c.refusal);
    }

    // From another piece the message names it.
    GivenTrack(2, {Typed("C", "0", "q", 1)}, "OTHER");
    PassageSource other = PassageSource::OtherPiece(PiecePaths(scratch.Path(), "OTHER"), ui);
    CopyItemsParams items;
    items.track = 2;
    // One past the two items that the last case left in track 2. The message names item 1, the
    // place in the source, and not this position.
    items.position = 3;
    items.sourceTitle = "OTHER";
    items.sourceTrack = 2;
    items.fromItem = 1;
    items.count = 1;
    items.transposition = {-2, 0};
    EXPECT_TRUE(PlanCopyItems(session.piece, other, items, ui).Empty());
    EXPECT_EQ(ui.LastMessage().text,
              "Item 1 of Track 2 of OTHER (C, octave 0) would go below octave 0 when transposed. Nothing was copied.");
}

// The source track is given apart from the list of destinations, which here holds two tracks of
// different length.
TEST_F(CopyPlan, VerticalCopyPutsOneTracksPassageOnEachDestination)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 3}));
    GivenTrack(4, QuartersInBars({1}));
    VerticalCopyParams params;
    params.sourceTrack = 2;
    params.copy = SectionOf(Tracks({4, 5}), 1, 2, CopyMode::Add);
    // Bars 1, 1 and 2 of the source become 2, 2 and 3. The item in bar 3 lies outside the passage
    // and is not copied.
    params.copy.barOffset = 1;
    PassageSource source = OpenPieceSource();
    const EditPlan plan = PlanVerticalCopy(session.piece, source, params, ui);
    ASSERT_EQ(plan.splices.size(), 2u);
    EXPECT_EQ(plan.splices[0].track, 4);
    // Each destination is appended to at its own end: position 2 after the one item of track 4,
    // position 1 in track 5, which was given none.
    EXPECT_EQ(plan.splices[0].first, 2);
    EXPECT_EQ(plan.splices[0].removed, 0);
    EXPECT_EQ(InsertedRecords(plan.splices[0]),
              (std::vector{Typed("C", "4", "q", 2), Typed("D", "4", "q", 2), Typed("E", "4", "q", 3)}));
    EXPECT_EQ(plan.splices[1].track, 5);
    EXPECT_EQ(plan.splices[1].first, 1);
    EXPECT_EQ(InsertedRecords(plan.splices[1]), InsertedRecords(plan.splices[0]));
}

// Items 2 to 4 of the source are D4, E4 and F4 in bars 4, 5 and 5. Without their bar numbers all
// three arrive in bar 1.
TEST_F(CopyPlan, CopyItemsGivesBarOneUnlessBarNumbersAreCopied)
{
    GivenTrack(2, QuartersInBars({4, 4, 5, 5}));
    GivenTrack(3, QuartersInBars({1, 1}));
    CopyItemsParams params;
    params.track = 3;
    params.position = 2;
    params.sourceTrack = 2;
    params.fromItem = 2;
    params.count = 3;
    params.mode = CopyMode::Insert;
    PassageSource source = OpenPieceSource();
    EditPlan plan = PlanCopyItems(session.piece, source, params, ui);
    ASSERT_EQ(plan.splices.size(), 1u);
    EXPECT_EQ(BarsOf(Spliced(Items(3), plan.splices[0])),
              (std::vector<std::string>{"C4:1", "D4:1", "E4:1", "F4:1", "D4:1"}));

    // The same source serves a second plan, and track 3 still has its two items, since the first
    // plan was never applied.
    params.copyBarNumbers = true;
    params.offset = 10;
    params.mode = CopyMode::Replace;
    plan = PlanCopyItems(session.piece, source, params, ui);
    ASSERT_EQ(plan.splices.size(), 1u);
    // With the offset of 10, bars 4, 5 and 5 become 14, 15 and 15. Replace starts on item 2,
    // overwrites the old D4 and runs on past the end, so the track grows from two items to four.
    EXPECT_EQ(BarsOf(Spliced(Items(3), plan.splices[0])),
              (std::vector<std::string>{"C4:1", "D4:14", "E4:15", "F4:15"}));
}

// Both pieces have a track 2 with different notes, so reading the wrong one would show in the
// result.
TEST_F(CopyPlan, CopiesFromAnotherPieceReadItsFiles)
{
    GivenTrack(2, {Typed("A", "3", "h", 1), Typed("B", "3", "h", 2), Typed("C", "4", "w", 3)}, "OTHER");
    GivenTrack(2, QuartersInBars({1}));
    PassageSource source = PassageSource::OtherPiece(PiecePaths(scratch.Path(), "OTHER"), ui);
    CopySectionParams params = SectionOf(Tracks({2}), 2, 3, CopyMode::Add);
    params.sourceTitle = "OTHER";
    params.transposition = {0, -1};
    const EditPlan plan = PlanCopySection(session.piece, source, params, ui);
    ASSERT_EQ(plan.splices.size(), 1u);
    // The first item is this piece's own. The other two are bars 2 and 3 of the other piece, B3
    // and C4, each an octave lower.
    EXPECT_EQ(BarsOf(Spliced(Items(2), plan.splices[0])), (std::vector<std::string>{"C4:1", "B2:2", "C3:3"}));

    // Copy items past the end of the other piece's track copies what is there.
    CopyItemsParams items;
    items.track = 2;
    items.position = 2;
    items.sourceTrack = 2;
    items.fromItem = 2;
    // Five items from item 2 would reach item 6, but the other piece's track has three, so items 2
    // and 3 are copied. This piece's track 2 has no item 2 at all, so the count of two also shows
    // that the source passed in decides which files are read.
    items.count = 5;
    const EditPlan some = PlanCopyItems(session.piece, source, items, ui);
    ASSERT_EQ(some.splices.size(), 1u);
    EXPECT_EQ(some.splices[0].InsertedCount(), 2);
}

}  // namespace
}  // namespace sorvanta::testing
