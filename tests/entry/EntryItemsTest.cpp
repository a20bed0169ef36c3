// Changing a track's length in the middle, its capacity, and the two
// searches of the item field.
#include "EntryFixture.h"
#include "edits/EditTransaction.h"
#include "edits/FindBar.h"
#include "entry/ItemCountDialog.h"
#include "entry/TrackEdits.h"
#include "storage/Profile.h"

namespace sorvanta::testing {
namespace {

using EntryItems = EntryFixture;

// The note names repeat after seven items while the octave goes up by one, and the bar equals the
// item's number. Item 10 (i = 9) is E in octave 3, bar 10. Since no two bars are alike, a test can
// tell from the bar which record has moved where.
std::vector<TrackRecord> NamedItems(int count)
{
    static const char* names[] = {"C", "D", "E", "F", "G", "A", "B"};
    std::vector<TrackRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back({names[i % 7], std::to_string(i / 7 + 2), "q", "0", "64", std::to_string(i + 1)});
    }
    return records;
}

// The count box answered with each text in turn, OK pressed after each.
FakeUserInterface::DialogScript Counts(std::initializer_list<const char*> answers)
{
    // A refused answer leaves the box open, so the next pair of steps answers the same dialog.
    // Several answers therefore belong in one script, and a second dialog needs a script of its
    // own.
    FakeUserInterface::DialogScript script;
    for (const char* answer : answers) {
        script.push_back(FakeUserInterface::Type(ItemCountDialog::countBox, answer));
        script.push_back(FakeUserInterface::PressOk());
    }
    return script;
}

// How many times the count box was answered: its refusals and the answer it took.
std::size_t TimesAsked(const FakeUserInterface::ShownDialog& dialog)
{
    // With the answers 4 and 2, where 4 is refused and 2 is taken, this gives 1 + 1 = 2.
    return dialog.refusals.size() + (dialog.outcome == DialogOutcome::Ok ? 1 : 0);
}

// Three blanks go in before item 5 of ten: old item 5 moves to 8, old item 10 to 13 and the end
// marker to 14. The vector counts from 0, so items[4] is old item 5.
TEST_F(EntryItems, InsertItemsOpensABlankGapAndAcceptFillsIt)
{
    const auto items = NamedItems(10);
    GivenTrack(2, items);
    EnterAt(2, 5);
    ui.scriptedDialogs = {Counts({"3"})};
    Key(EntryKey::F11);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.LastDialog().shownLabels.at(ItemCountDialog::countBox), "How may items ?");
    EXPECT_EQ(ui.LastDialog().title, "Insert Items");
    EXPECT_EQ(TimesAsked(ui.LastDialog()), 1u);
    EXPECT_EQ(session.piece.itemCount[2], 13);
    for (int i = 5; i <= 7; ++i) {
        // A blank record is not wholly empty: its adjustment is 0 and its dynamics are 64.
        EXPECT_EQ(Record(2, i), (TrackRecord{"", "", "", "0", "64", ""})) << i;
    }
    EXPECT_EQ(Record(2, 8), items[4]);
    EXPECT_EQ(Record(2, 13), items[9]);
    EXPECT_EQ(Record(2, 14).noteName, "END");
    EXPECT_EQ(session.piece.Item(2, 8).bar, 5) << "compiled items moved with their records";
    EXPECT_EQ(ui.trackColumn[2], "13");
    EXPECT_EQ(Field(EntryField::Item), "5");
    EXPECT_EQ(Field(EntryField::Bar), "");
    EXPECT_EQ(Focus(), EntryField::Bar);

    // The block is filled item after item, each preset from the one before.
    TypeItem("4", "a", "3", "e", "90");
    EXPECT_EQ(Field(EntryField::Item), "6");
    EXPECT_EQ(Field(EntryField::Note), "A");
    Key(EntryKey::F12);
    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 7), (TrackRecord{"A", "3", "e", "0", "90", "4"}));
    // The compiled form of the record above: A in octave 3 becomes 57, the value e becomes 240,
    // and the dynamics and the bar follow as numbers.
    EXPECT_EQ(session.piece.Item(2, 7), (CompiledItem{57, 240, 90, 4}));
    // Once the block is full the old item 5 is shown for editing.
    EXPECT_EQ(Field(EntryField::Item), "8");
    EXPECT_EQ(Field(EntryField::Note), items[4].noteName);
    // Accepting inside the block overwrites blanks instead of adding items, so the count stays
    // where F11 put it.
    EXPECT_EQ(session.piece.itemCount[2], 13);
}

// The track may hold one item less than itemsPerTrack, here 11 of 12. From ten items, 2 would make
// 12 and is refused, as are 0, a negative number, letters and a fraction. The sixth answer, 1, is
// taken.
TEST_F(EntryItems, InsertItemsAsksAgainUntilTheCountFits)
{
    session.piece.header.itemsPerTrack = 12;
    // SetUp has already allocated the piece, so a new capacity takes effect only after allocating
    // again, and that must come before GivenTrack compiles items into it.
    ASSERT_TRUE(AllocatePiece(session.piece).Ok());
    GivenTrack(2, NamedItems(10));  // itemsPerTrack - 2 items: room for one more
    EnterAt(2, 3);
    ui.scriptedDialogs = {Counts({"2", "0", "-1", "abc", "1.5", "1"})};
    Key(EntryKey::F11);
    EXPECT_EQ(TimesAsked(ui.LastDialog()), 6u);
    EXPECT_EQ(session.piece.itemCount[2], 11);

    // Cleared so that the size checked below counts only the dialog of the second F11.
    ui.dialogs.clear();
    ui.scriptedDialogs = {Counts({""})};
    Key(EntryKey::F11);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(TimesAsked(ui.LastDialog()), 1u);
    EXPECT_EQ(session.piece.itemCount[2], 11) << "an empty answer ends the command";
}

// F11 needs an item to insert before and F10 an item after the current one. Neither exists at
// these two positions, so no dialog opens at all.
TEST_F(EntryItems, InsertAndDeleteDoNothingAtTheEndOfTheTrack)
{
    GivenTrack(2, NamedItems(10));
    EnterAt(2);  // after the last item
    Key(EntryKey::F11);
    entry->LeaveEntryMode();
    EnterAt(2, 10);  // at the last item
    Key(EntryKey::F10);
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(session.piece.itemCount[2], 10);
}

// From item 3 of six, 4 is refused and 2 is taken. Items 3 and 4 go, old items 5 and 6 become 3
// and 4, and the end marker moves up to 5.
TEST_F(EntryItems, DeleteItemsClosesUpTheTrack)
{
    const auto items = NamedItems(6);
    GivenTrack(2, items);
    EnterAt(2, 3);
    ui.scriptedDialogs = {Counts({"4", "2"})};  // only 3 items follow item 3
    Key(EntryKey::F10);
    EXPECT_EQ(ui.LastDialog().shownLabels.at(ItemCountDialog::countBox), "How many items ?");
    EXPECT_EQ(ui.LastDialog().title, "Delete Items");
    EXPECT_EQ(TimesAsked(ui.LastDialog()), 2u);
    EXPECT_EQ(session.piece.itemCount[2], 4);
    EXPECT_EQ(Record(2, 3), items[4]);
    EXPECT_EQ(Record(2, 4), items[5]);
    EXPECT_EQ(Record(2, 5).noteName, "END");
    EXPECT_EQ(session.piece.Item(2, 3).bar, 5);
    EXPECT_EQ(Field(EntryField::Note), items[4].noteName) << "the item now at the position is shown";
    EXPECT_EQ(Field(EntryField::Item), "3");
}

// At item 9 of ten a single item follows, which limits the count to 1 even though items 9 and 10
// would make two.
TEST_F(EntryItems, DeleteAtTheItemBeforeTheLastTakesOnlyOne)
{
    GivenTrack(2, NamedItems(10));
    EnterAt(2, 9);
    ui.scriptedDialogs = {Counts({"2", "1"})};
    Key(EntryKey::F10);
    EXPECT_EQ(TimesAsked(ui.LastDialog()), 2u);
    EXPECT_EQ(session.piece.itemCount[2], 9);
}

// Six items and three blanks make nine, and deleting one leaves eight. The other two blanks stay
// on the track, but accepting no longer counts them as a block to be filled.
TEST_F(EntryItems, DeleteEndsAnUnfilledInsertBlock)
{
    GivenTrack(2, NamedItems(6));
    EnterAt(2, 2);
    ui.scriptedDialogs = {Counts({"3"}), Counts({"1"})};
    Key(EntryKey::F11);
    ASSERT_EQ(entry->State().insertRemaining, 3);
    Key(EntryKey::F10);
    EXPECT_EQ(entry->State().insertRemaining, 0);
    EXPECT_EQ(session.piece.itemCount[2], 8);
}

// 4 is not larger than the present capacity and x is not a number, so both are asked again before
// 8 is taken. The new capacity goes into the piece and into the profile, and changed is set. An
// empty answer leaves all of these as they were.
TEST_F(EntryItems, GrowCapacityKeepsTheItemsAndBecomesTheDefault)
{
    session.piece.header.itemsPerTrack = 4;
    ASSERT_TRUE(AllocatePiece(session.piece).Ok());
    GivenTrack(2, NamedItems(3));
    bool changed = false;

    ui.scriptedInputs = {"4", "x", "8"};
    ASSERT_TRUE(GrowCapacity(session.piece, 2, ui, changed));
    EXPECT_EQ(ui.inputPrompts.size(), 3u);
    EXPECT_EQ(ui.inputPrompts[0],
              "The maximum of 4 items has been reached for track 2.\nEnter a larger number or press "
              "Return to cancel.");
    EXPECT_EQ(session.piece.header.itemsPerTrack, 8);
    EXPECT_EQ(session.piece.Capacity(), 8);
    EXPECT_EQ(session.piece.Item(2, 3).bar, 3);
    EXPECT_EQ(session.piece.Item(3, 0), CompiledItem{});
    EXPECT_EQ(ProfileGet("Nts"), "8");
    EXPECT_TRUE(changed);

    // Reset so that the cancelled call can be seen to leave the flag alone.
    changed = false;
    ui.scriptedInputs = {""};
    EXPECT_FALSE(GrowCapacity(session.piece, 2, ui, changed));
    EXPECT_EQ(session.piece.header.itemsPerTrack, 8);
    EXPECT_FALSE(changed);
}

// Five itemsPerTrack leave room for four items, so two rests on top of three items need a larger
// capacity. Refusing to enter one inserts neither rest; answering 9 makes room for both.
TEST_F(EntryItems, InsertingRestsGrowsTheCapacityOrInsertsNothing)
{
    session.piece.header.itemsPerTrack = 5;
    ASSERT_TRUE(AllocatePiece(session.piece).Ok());
    GivenTrack(2, NamedItems(3));
    const TrackRecord rest{"R", "0", "q", "0", "0", "1"};
    bool changed = false;

    ui.scriptedInputs = {""};
    {
        // The block ends this transaction's life before the next one begins on the same session.
        EditTransaction edit(session, ui, "Insert Rests");
        EXPECT_EQ(InsertRests(edit, session.piece, 2, 1, 2, rest, ui, changed),
                  InsertOutcome::RefusedForCapacity);
        ASSERT_TRUE(edit.Commit());
    }
    EXPECT_EQ(session.piece.itemCount[2], 3);

    ui.scriptedInputs = {"9"};
    {
        EditTransaction edit(session, ui, "Insert Rests");
        EXPECT_EQ(InsertRests(edit, session.piece, 2, 1, 2, rest, ui, changed), InsertOutcome::Inserted);
        ASSERT_TRUE(edit.Commit());
    }
    EXPECT_EQ(session.piece.itemCount[2], 5);
    EXPECT_EQ(Record(2, 2), rest);
    // Two rests now stand at items 1 and 2, so the C that was item 1 is the third record.
    EXPECT_EQ(Record(2, 3).noteName, "C");

    {
        EditTransaction edit(session, ui, "Pattern");
        // Four more items would make nine where a capacity of 9 has room for eight. This call
        // reports the lack of space in a message and leaves the track as it is.
        EXPECT_EQ(InsertPatternItems(edit, session.piece, 2, 1, 4, ui), InsertOutcome::RefusedForCapacity);
        ASSERT_TRUE(edit.Commit());
    }
    EXPECT_EQ(ui.LastMessage().title, "Space Limitation");
    EXPECT_EQ(session.piece.itemCount[2], 5);
}

// An item begins a bar when the item before it is in another bar. Starting on item 3, itself a
// beginning of bar 12, the search goes on to item 6, and starting on 6 it wraps back to 3.
// Position 8, after the last item, is a valid start too.
TEST_F(EntryItems, FindBarFindsTheBeginningOfTheNextOccurrence)
{
    GivenTrack(2, QuartersInBars({11, 11, 12, 12, 13, 12, 12}));
    struct Case {
        int start;
        int bar;
        std::optional<int> found;
    } cases[] = {
        {1, 12, 3}, {3, 12, 6}, {6, 12, 3}, {8, 12, 3},
        {1, 11, 1},              // only at the start: item 1 counts
        {4, 11, 1},              // wraps to the first item of the track
        {1, 14, std::nullopt},
        {5, 14, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " for " + std::to_string(c.bar));
        EXPECT_EQ(FindBar(session.piece, 2, c.start, c.bar), c.found);
    }
}

// With every item in bar 5 there is no change of bar to find, not even where the last item meets
// the first, so the search from item 3 gives nothing. Starting at item 1 still finds item 1. An
// empty track must end the search as well.
TEST_F(EntryItems, FindBarEndsWhenTheScanComesBackWithoutABeginning)
{
    GivenTrack(2, QuartersInBars({5, 5, 5, 5}));
    EXPECT_EQ(FindBar(session.piece, 2, 3, 5), std::nullopt);
    EXPECT_EQ(FindBar(session.piece, 2, 1, 5), 1);
    GivenTrack(3, {});
    EXPECT_EQ(FindBar(session.piece, 3, 1, 5), std::nullopt);
}

TEST_F(EntryItems, F9AsksForTheBarAndShowsWhereItIs)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3}));
    EnterAt(2, 1);
    // F9 searches from the item field, so the focus has to go back there from the bar field first.
    Key(EntryKey::Up);
    ASSERT_EQ(Focus(), EntryField::Item);
    // Bars 0 and 10000 are asked again, which makes three prompts; bar 2 begins at item 3.
    ui.scriptedInputs = {"0", "10000", "2"};
    Key(EntryKey::F9);
    EXPECT_EQ(ui.inputPrompts.size(), 3u);
    EXPECT_EQ(Field(EntryField::Item), "3");
    Key(EntryKey::Enter);
    EXPECT_EQ(Field(EntryField::Bar), "2");

    Key(EntryKey::Up);
    ui.scriptedInputs = {"7"};
    Key(EntryKey::F9);
    EXPECT_EQ(ui.LastMessage().text, "Bar number  7 on Track  2 not found");
    EXPECT_EQ(ui.LastMessage().title, "Find Bar");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Exclamation);
}

// Item 5 is the fifth name, G. The failed search must leave the position, the item number and the
// note shown there untouched.
TEST_F(EntryItems, F4ReportsNoTempoAndStaysAtItsItem)
{
    GivenTrack(2, NamedItems(8));
    EnterAt(2, 5);
    Key(EntryKey::Up);
    Key(EntryKey::F4);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No 'TEMPO' was found on this track");
    EXPECT_EQ(ui.messages[0].title, "Find next 'TEMPO'");
    EXPECT_EQ(session.piece.currentItem[2], 5);
    EXPECT_EQ(Field(EntryField::Item), "5");
    EXPECT_EQ(Field(EntryField::Note), "G");
}

// From item 2 the first F4 reaches item 3. The second skips item 3 itself, passes item 4 and wraps
// to item 1. F5 looks for LOCAT, finds none and stays at item 1.
TEST_F(EntryItems, F4AndF5FindTheNextTokenWrappingOnce)
{
    GivenTrack(1, {{"TEMPO", "0", "q", "0", "90", "1"}, {"R", "0", "w", "0", "0", "1"},
                   {"TEMPO", "0", "q", "0", "100", "2"}, {"R", "0", "w", "0", "0", "2"}});
    EnterAt(1, 2);
    Key(EntryKey::Up);
    Key(EntryKey::F4);
    EXPECT_EQ(Field(EntryField::Item), "3");
    EXPECT_EQ(Field(EntryField::Dynamics), "100");
    Key(EntryKey::F4);
    EXPECT_EQ(Field(EntryField::Item), "1") << "wrapped to the start";
    Key(EntryKey::F5);
    EXPECT_EQ(ui.LastMessage().text, "No 'LOCAT' was found on this track");
    EXPECT_EQ(session.piece.currentItem[1], 1);
}

}  // namespace
}  // namespace sorvanta::testing
