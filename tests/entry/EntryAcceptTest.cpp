// Accept: the checks in screen order, the record and compiled item written
// only when all pass, and the presets that let F12 repeat a note.
#include "EntryFixture.h"
#include "entry/FieldText.h"

namespace sorvanta::testing {
namespace {

// Drives Accept through the fields and keys of the entry screen, then looks in three places: the
// track file through Record and RecordCount, the compiled items through Compiled, and the screen
// through Field and Focus. Fill leaves the Track and Item fields alone, so a test picks its place
// with EnterAt first.
class EntryAccept : public EntryFixture {
protected:
    // Fields as the user left them, without moving the focus.
    void Fill(const TrackRecord& r)
    {
        // Since the focus does not move, the checks made on leaving a field forward do not run
        // here, and F12 has to make them itself.
        Set(EntryField::Bar, r.bar);
        Set(EntryField::Note, r.noteName);
        Set(EntryField::Octave, r.octave);
        Set(EntryField::NoteValue, r.noteValue);
        Set(EntryField::Adjustment, r.adjustment);
        Set(EntryField::Dynamics, r.dynamics);
    }
    void Set(EntryField field, const std::string& text)
    {
        // The view's text changes before entry hears of the edit, so both hold the same text, as
        // they would after typing.
        view.text[Index(field)] = text;
        entry->FieldEdited(field, text);
    }
    const CompiledItem& Compiled(int track, int item) { return session.piece.Item(track, item); }
};

TEST_F(EntryAccept, StoresTheNoteAndPresetsTheNextSoThatF12RepeatsIt)
{
    EnterAt(2);
    TypeItem("3", "c#", "4", "q", "64");

    EXPECT_EQ(Record(2, 1), (TrackRecord{"C#", "4", "q", "0", "64", "3"}));
    // END follows the last item, so it stands at the item count plus one.
    EXPECT_EQ(Record(2, 2), (TrackRecord{"END", "", "", "", "", ""}));
    // Compiled items read key, ticks, value, bar. C4 is key 60, so C#4 is 61, and a quarter is 480
    // ticks.
    EXPECT_EQ(Compiled(2, 1), (CompiledItem{61, 480, 64, 3}));
    EXPECT_EQ(session.piece.itemCount[2], 1);
    EXPECT_EQ(ui.trackColumn[2], "1");
    EXPECT_TRUE(session.changedFlag);
    EXPECT_EQ(Field(EntryField::Item), "2");
    EXPECT_EQ(Field(EntryField::Note), "C#");
    EXPECT_EQ(Field(EntryField::Octave), "4");
    EXPECT_EQ(Field(EntryField::NoteValue), "q");
    EXPECT_EQ(Field(EntryField::Adjustment), "0");
    EXPECT_EQ(Field(EntryField::Dynamics), "64");
    EXPECT_EQ(Focus(), EntryField::Bar);

    const int updatesBefore = ui.trackColumnUpdates;
    // Nothing is typed in between: the presets left by the first accept supply the whole of item
    // 2.
    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 2), (TrackRecord{"C#", "4", "q", "0", "64", "3"}));
    EXPECT_EQ(Compiled(2, 2), (CompiledItem{61, 480, 64, 3}));
    EXPECT_EQ(Record(2, 3).noteName, "END");
    EXPECT_EQ(session.piece.itemCount[2], 2);
    EXPECT_EQ(ui.trackColumnUpdates, updatesBefore + 1) << "only the track's own count is redrawn";
}

TEST_F(EntryAccept, RefusalsPutTheFocusInTheFieldAndChangeNothing)
{
    using F = EntryField;
    // focus is where the refusal leaves the user, and shownAfter is what that field then reads.
    // Every row but the one typing ff puts back the value of item 1, so bar 10000 turns into 3
    // again; ff stays as typed.
    struct Case {
        const char* name;
        F field;
        const char* typed;
        F focus;
        const char* shownAfter;
    } cases[] = {
        {"bar above 9999", F::Bar, "10000", F::Bar, "3"},
        {"negative bar", F::Bar, "-1", F::Bar, "3"},
        {"unknown note", F::Note, "H", F::Note, "D"},
        {"unknown token", F::Note, "PEDAL", F::Note, "D"},
        {"octave 9", F::Octave, "9", F::Octave, "4"},
        {"octave 10", F::Octave, "10", F::Octave, "4"},
        {"octave 0.5", F::Octave, "0.5", F::Octave, "4"},
        {"11 characters", F::NoteValue, "hqhqhqhqhqh", F::NoteValue, "q"},
        {"zero tuplet", F::NoteValue, "q0", F::NoteValue, "q"},
        {"dynamics 128", F::Dynamics, "128", F::Dynamics, "64"},
        {"dynamics 0", F::Dynamics, "0", F::Dynamics, "64"},
        {"dynamics no number", F::Dynamics, "ff", F::Dynamics, "ff"},
        {"adjustment below -999", F::Adjustment, "-1000", F::Adjustment, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterAt(2);
        // A first note is accepted so that there are good values to fall back on. The refused
        // entry would then have become item 2.
        Fill({"D", "4", "q", "0", "64", "3"});
        Key(EntryKey::F12);
        ASSERT_EQ(session.piece.itemCount[2], 1);
        const int records = RecordCount(2);
        Key(EntryKey::Up);  // somewhere else than the field refused
        Set(c.field, c.typed);
        Key(EntryKey::F12);
        EXPECT_EQ(Focus(), c.focus);
        EXPECT_EQ(Field(c.focus), c.shownAfter);
        EXPECT_EQ(session.piece.itemCount[2], 1);
        EXPECT_EQ(session.piece.currentItem[2], 2);
        EXPECT_EQ(RecordCount(2), records);
        EXPECT_EQ(Record(2, 2).noteName, "END");
        // A default item shows that nothing was compiled for the refused entry either.
        EXPECT_EQ(Compiled(2, 2), CompiledItem{});
        // Leaving entry mode and emptying the track give the next row the same start.
        entry->LeaveEntryMode();
        GivenTrack(2, {});
    }
}

TEST_F(EntryAccept, ANoteValueThatPassedIsTheLastGoodOneEvenWhenALaterFieldIsRefused)
{
    EnterAt(2);
    Fill({"C", "4", "q", "0", "64", "1"});
    Key(EntryKey::F12);
    Set(EntryField::NoteValue, "h");
    // The note value is checked before the dynamics, so h passes and is remembered although 200
    // then stops the item. When k is refused later, the field goes back to h and not to the q of
    // the stored note.
    Set(EntryField::Dynamics, "200");
    Key(EntryKey::F12);
    ASSERT_EQ(Focus(), EntryField::Dynamics);
    Set(EntryField::NoteValue, "k");
    Key(EntryKey::F12);
    EXPECT_EQ(Focus(), EntryField::NoteValue);
    EXPECT_EQ(Field(EntryField::NoteValue), "h");
    EXPECT_EQ(session.piece.itemCount[2], 1);
}

TEST_F(EntryAccept, TrackOneItems)
{
    struct Case {
        const char* name;
        TrackRecord typed;
        // Decides which part of the row counts: compiled when true, refusedField and shownAfter
        // when false.
        bool accepted;
        CompiledItem compiled;     // when accepted
        EntryField refusedField;   // otherwise
        const char* shownAfter;
    } cases[] = {
        {"meter 3/4", {"METER", "", "", "3", "4", "1"}, true, {140, 3, 4, 1}, {}, ""},
        {"odd bottom number", {"METER", "", "", "3", "3", "1"}, false, {}, EntryField::Dynamics, "4"},
        {"top number 0", {"METER", "", "", "0", "4", "1"}, false, {}, EntryField::Adjustment, "0"},
        {"top number 100", {"METER", "", "", "100", "4", "1"}, false, {}, EntryField::Adjustment, "0"},
        {"tempo 120", {"TEMPO", "", "q", "0", "120", "1"}, true, {130, 0, 120, 1}, {}, ""},
        {"tempo 1000", {"TEMPO", "", "q", "0", "1000", "1"}, false, {}, EntryField::Dynamics, ""},
        {"tempo beat q3", {"TEMPO", "", "q3", "0", "120", "1"}, false, {}, EntryField::NoteValue, ""},
        {"rest", {"R", "", "w", "0", "", "1"}, true, {0, 1920, 0, 1}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterAt(1);
        Fill(c.typed);
        Key(EntryKey::F12);
        if (c.accepted) {
            EXPECT_EQ(session.piece.itemCount[1], 1);
            // A METER compiles its top and bottom numbers into ticks and value, as 3 and 4, and a
            // TEMPO its speed into value. The whole rest has key 0 and 4 * 480 = 1920 ticks.
            EXPECT_EQ(Compiled(1, 1), c.compiled);
            EXPECT_EQ(Focus(), EntryField::Bar);
        } else {
            EXPECT_EQ(session.piece.itemCount[1], 0);
            EXPECT_EQ(Record(1, 1).noteName, "END");
            EXPECT_EQ(Focus(), c.refusedField);
            // True when the string has a first character; an empty shownAfter means that the row
            // does not check the field's text.
            if (*c.shownAfter) {
                EXPECT_EQ(Field(c.refusedField), c.shownAfter);
            }
        }
        entry->LeaveEntryMode();
        GivenTrack(1, {});
    }
}

TEST_F(EntryAccept, TrackRulesOfTheNoteFieldHoldWhenItWasNotLeftForward)
{
    // Neither way leaves the note field forward, so the check made there has not run and Accept
    // has to apply the same track rules.
    enum class Way { F12InTheField, UpThenF12 };
    struct Case {
        int track;
        const char* note;
        Way way;
        // A track's own rule comes before the one for Tempo and Meter: tempo on track 14 gets the
        // Sostenuto message, while on track 5 it gets the one naming track 1. Tracks 13 and 14
        // also show that LOCAT and a rest can pass where a row expects no message.
        const char* message;  // empty when the item is accepted
    } cases[] = {
        {1, "c", Way::F12InTheField, "Only Tempo and Meter changes allowed on Track 1"},
        {1, "c", Way::UpThenF12, "Only Tempo and Meter changes allowed on Track 1"},
        {5, "tempo", Way::F12InTheField, "Tempo and Meter must go on Track 1"},
        {5, "meter", Way::UpThenF12, "Tempo and Meter must go on Track 1"},
        {16, "c", Way::F12InTheField, "Only Sustaining Pedal (SUSON SUSOF) allowed on Track 16"},
        {15, "g", Way::F12InTheField, "Only Soft Pedal (SOFON SOFOF)allowed on Track 15"},
        {1, "locat", Way::F12InTheField, "Only Tempo and Meter changes allowed on Track 1"},
        {14, "tempo", Way::UpThenF12, "Only Sostenuto Pedal (SOSON SOSOF)allowed on Track 14"},
        {13, "locat", Way::F12InTheField, ""},
        {14, "r", Way::F12InTheField, ""},
        {2, "c", Way::F12InTheField, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + " " + c.note);
        ui.messages.clear();
        EnterAt(c.track);
        // The note is left empty here and typed below with the focus in its field. The other
        // fields hold values that pass, so the note decides the outcome.
        Fill({"", "4", "q", "3", "64", "1"});
        entry->FocusMoved(EntryField::Note);
        Type(c.note);
        if (c.way == Way::UpThenF12) {
            Key(EntryKey::Up);  // moving back leaves the note field unchecked
            ASSERT_EQ(Focus(), EntryField::Bar);
        }
        // Counted after the typing and just before F12, so a difference could come only from the
        // accept.
        const int records = RecordCount(c.track);
        Key(EntryKey::F12);
        if (*c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
            EXPECT_EQ(ui.messages[0].title, "Sorvanta");
            EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(Focus(), EntryField::Note);
            // The refused note stays in its field, in capitals, for the user to correct.
            EXPECT_EQ(Field(EntryField::Note), UpperCased(c.note));
            EXPECT_EQ(session.piece.itemCount[c.track], 0);
            EXPECT_EQ(RecordCount(c.track), records);
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(session.piece.itemCount[c.track], 1);
        }
        entry->LeaveEntryMode();
        GivenTrack(c.track, {});
    }
}

TEST_F(EntryAccept, NothingIsWrittenWhileTheTrackOrItemFieldShowsAnotherPlace)
{
    struct Case {
        EntryField field;
        const char* typed;
    } cases[] = {
        {EntryField::Track, "3"},
        {EntryField::Track, "x"},
        {EntryField::Item, "1"},
        {EntryField::Item, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ControlName(c.field)) + " " + c.typed);
        // Track 2 holds one note, so the screen stands at item 2. The rows then show another
        // track, a track that is no number, an item that exists already and one past the end.
        GivenTrack(2, {Note("D", "4", "q", "1")});
        GivenTrack(3, {});
        EnterAt(2);
        Fill({"E", "4", "q", "0", "64", "1"});
        // After Fill the focus is still where EnterAt left it, so Up is pressed until the row's
        // field is reached.
        while (Focus() != c.field) {
            Key(EntryKey::Up);
        }
        Type(c.typed);
        Key(EntryKey::F12);
        EXPECT_EQ(Focus(), c.field);
        // The text is left as typed and the current track stays 2, so the E lands neither in the
        // track on show nor in the one named in the field.
        EXPECT_EQ(Field(c.field), c.typed);
        EXPECT_EQ(session.currentTrack, 2);
        EXPECT_EQ(session.piece.itemCount[2], 1);
        EXPECT_EQ(session.piece.itemCount[3], 0);
        EXPECT_EQ(Record(2, 1).noteName, "D");
        EXPECT_EQ(Record(2, 2).noteName, "END");
        entry->LeaveEntryMode();
    }
}

TEST_F(EntryAccept, AdjustmentsOnlyShortenWhenAccepted)
{
    EnterAt(2);
    // A plain 5 would lengthen the note, so it is stored as 0 and the quarter keeps its 480 ticks.
    Fill({"C", "4", "q", "5", "64", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 1).adjustment, "0");
    EXPECT_EQ(Compiled(2, 1).ticks, 480);

    // The half note is 960 ticks long and the quarter before it 480, which leaves 480.
    Fill({"C", "4", "h", "--", "64", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(Compiled(2, 2).ticks, 960 - 480) << "each dash takes one earlier item's length";

    // A number after the minus is counted in ticks: 480 - 5 = 475.
    Fill({"C", "4", "q", "-5", "64", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(Compiled(2, 3).ticks, 475);
}

TEST_F(EntryAccept, DashesReachingBeforeTheFirstItemAreRefused)
{
    EnterAt(2);
    // The track is empty, so there is no earlier item whose length could be taken off. The same
    // dashes pass in the test above, where a note comes before them.
    Fill({"C", "4", "q", "--", "64", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(Focus(), EntryField::Adjustment);
    EXPECT_EQ(Field(EntryField::Adjustment), "0");
    EXPECT_EQ(session.piece.itemCount[2], 0);
}

TEST_F(EntryAccept, UpperCaseFlatIsStoredAsFlat)
{
    EnterAt(2);
    Fill({"EB", "3", "e", "0", "50", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 1).noteName, "Eb");
    // C3 is key 48, so Eb3, three semitones higher, is 51.
    EXPECT_EQ(Compiled(2, 1).key, 51);
}

TEST_F(EntryAccept, PedalOffItsTrackIsRefusedWithItsMessage)
{
    struct Case {
        const char* token;
        const char* text;
        const char* title;
    } cases[] = {{"SUSON", "Sustaining pedal must go on Track 16", "Sustaining Pedal"},
                 {"SOFOF", "Soft pedal must go on Track 15", "Soft Pedal"},
                 {"SOSON", "Sostenuto pedal must go on Track 14", "Sostenuto Pedal"}};
    // Entered once for all three rows, which works because a refusal stores nothing: the record
    // count is still 0 after each.
    EnterAt(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        ui.messages.clear();
        Set(EntryField::Note, c.token);
        Key(EntryKey::F12);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
        // The token is cleared from the field here, whereas a note that breaks the rule of a pedal
        // track is left standing.
        EXPECT_EQ(Field(EntryField::Note), "");
        EXPECT_EQ(Focus(), EntryField::Note);
        EXPECT_EQ(RecordCount(3), 0);
    }
}

TEST_F(EntryAccept, AfterAPedalTheNextItemIsARest)
{
    EnterAt(16);
    TypeEnter("1");
    TypeEnter("suson");
    // With a pedal token Enter goes from the note straight to Accept, passing over octave, note
    // value, adjustment and dynamics.
    ASSERT_EQ(Focus(), EntryField::Accept);
    Key(EntryKey::F12);
    EXPECT_EQ(Record(16, 1), (TrackRecord{"SUSON", "0", "", "0", "0", "1"}));
    // The value 127 does not come from the dynamics field, which is stored as 0.
    EXPECT_EQ(Compiled(16, 1), (CompiledItem{128, 0, 127, 1}));
    EXPECT_EQ(Field(EntryField::Note), "R");
    EXPECT_EQ(Field(EntryField::Octave), "0");
    EXPECT_EQ(Field(EntryField::Dynamics), "0");
    // The focus passes over the bar and waits in the note field, where the rest is already filled
    // in.
    EXPECT_EQ(Focus(), EntryField::Note);
    EXPECT_TRUE(view.Visible(EntryField::Dynamics));
}

TEST_F(EntryAccept, FractionsOfATickAreCarriedFromItemToItem)
{
    // At 100 ticks a quarter, q3 lasts 33 1/3 ticks. The remainder is carried on: the sums run
    // 33.33, 66.67 and 100, so the third item gets 34 and the three together fill exactly one
    // quarter. Dropping the fraction each time would leave them a tick short.
    session.piece.header.ppqn = 100;
    EnterAt(2);
    Fill({"C", "4", "q3", "0", "64", "1"});
    Key(EntryKey::F12);
    Key(EntryKey::F12);
    Key(EntryKey::F12);
    EXPECT_EQ(Compiled(2, 1).ticks, 33);
    EXPECT_EQ(Compiled(2, 2).ticks, 33);
    EXPECT_EQ(Compiled(2, 3).ticks, 34);
}

TEST_F(EntryAccept, EndInTheMiddleEndsTheTrackThere)
{
    GivenTrack(4, QuartersInBars({1, 1, 1, 1, 2, 2, 2, 2, 3}));
    EnterAt(4, 5);
    // END at place 5 takes items 5 to 9 away, which brings the count from nine down to four.
    Set(EntryField::Note, "END");
    Key(EntryKey::F12);
    EXPECT_EQ(session.piece.itemCount[4], 4);
    EXPECT_EQ(Record(4, 5).noteName, "END");
    EXPECT_EQ(Compiled(4, 5), CompiledItem{}) << "the track was recompiled";
    EXPECT_EQ(Compiled(4, 4), (CompiledItem{60, 480, 64, 1}));
    // One character for each of the 16 tracks, with the fourth set: the shortened track is left as
    // the selection.
    EXPECT_EQ(session.trackSelection, "0001000000000000");
    EXPECT_EQ(ui.trackColumn[4], "4");
    EXPECT_EQ(Focus(), EntryField::Bar);
}

TEST_F(EntryAccept, EndTakesNoParameters)
{
    // The parameter fields are hidden for END; what is left in them from the
    // item before must not stop the track from ending.
    GivenTrack(4, QuartersInBars({1, 1, 1}));
    EnterAt(4, 2);
    // Octave 9 and dynamics ff would both be refused for a note, so passing here shows that they
    // are not checked for END.
    Fill({"END", "9", "q", "--", "ff", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(session.piece.itemCount[4], 1);
    EXPECT_EQ(Record(4, 2).noteName, "END");
    EXPECT_EQ(Focus(), EntryField::Bar);
}

TEST_F(EntryAccept, ARefusedFieldStopsTheCheckBeforeTheFieldsAfterIt)
{
    // Screen order: a wrong note value is refused before the adjustment is
    // read, so the adjustment stays as typed.
    EnterAt(2);
    Fill({"C", "4", "k", "5", "64", "1"});
    Key(EntryKey::F12);
    EXPECT_EQ(Focus(), EntryField::NoteValue);
    EXPECT_EQ(Field(EntryField::Adjustment), "5");
    Set(EntryField::NoteValue, "q");
    Key(EntryKey::F12);
    // The 5 becomes 0 now that the check gets as far as the adjustment.
    EXPECT_EQ(Record(2, 1).adjustment, "0");
    EXPECT_EQ(session.piece.itemCount[2], 1);
}

TEST_F(EntryAccept, AFullTrackRefusesANewItemButStillEditsItsItems)
{
    // Set before AllocatePiece, so that the piece is allocated with the new size. Five places hold
    // four notes and the END after them, so the track is full at four.
    session.piece.header.itemsPerTrack = 5;
    ASSERT_TRUE(AllocatePiece(session.piece).Ok());
    GivenTrack(2, QuartersInBars({1, 1, 1, 1}));
    EnterAt(2);
    ASSERT_EQ(Field(EntryField::Item), "5");
    Fill({"G", "4", "q", "0", "64", "2"});
    Key(EntryKey::F12);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set Parameters to try "
              "to increase capacity.");
    EXPECT_EQ(ui.messages[0].title, "Space Limitation");
    EXPECT_EQ(session.piece.itemCount[2], 4);
    EXPECT_EQ(Record(2, 5).noteName, "END");
    // Running out of room is a refusal and not a failed write, so the flag for the latter stays
    // clear.
    EXPECT_FALSE(entry->State().storeFailed);

    // Up leads from the bar to Item, where 4 opens a note that already has its place, so changing
    // it needs no new room.
    Key(EntryKey::Up);
    TypeEnter("4");
    Fill({"G", "4", "q", "0", "64", "2"});
    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 4).noteName, "G");
    EXPECT_EQ(Compiled(2, 4).key, 67);
}

TEST_F(EntryAccept, EditingAnItemMovesOnToTheNextExistingOne)
{
    GivenTrack(2, {Note("C", "4", "q", "1"), Note("D", "4", "q", "1"), Note("E", "4", "q", "1")});
    EnterAt(2, 1);
    Set(EntryField::Note, "F");
    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 1).noteName, "F");
    EXPECT_EQ(Compiled(2, 1).key, 65);
    EXPECT_EQ(session.piece.itemCount[2], 3);
    // After an edit in the middle of the track the screen shows item 2 as it is stored, so the
    // note reads D and not the F just accepted, as it would after a new last item.
    EXPECT_EQ(Field(EntryField::Item), "2");
    EXPECT_EQ(Field(EntryField::Note), "D");
    EXPECT_EQ(Focus(), EntryField::Bar);
}

// The screen keeps the current track's file open and writes accepts through
// it; a file another program saved as a new copy in its place meanwhile gets
// the next accept, keeps what that program wrote, and is what the screen
// shows from then on.
TEST_F(EntryAccept, AnAcceptReachesATrackFileReplacedWhileTheScreenHeldItOpen)
{
    GivenTrack(2, QuartersInBars({1, 1}));
    EnterAt(2, 3);
    TypeItem("2", "d", "4", "q", "64");
    ASSERT_EQ(Record(2, 3).noteName, "D");

    std::string bytes = FileBytes(TrackPath(2));
    // The E marks the other program's copy, so that it can be told apart later. The new text has
    // to be as long as the 27 bytes it replaces, or the records after it would shift.
    bytes.replace(0, 27, FormatTrackRecord(Note("E", "4", "q", "1")));
    const std::filesystem::path copy = TrackPath(2).string() + ".new";
    WriteBytes(copy, bytes);
    // Renaming over the path puts a different file there. On POSIX systems a handle opened earlier
    // goes on referring to the old file, so a write through it would succeed and still not reach
    // the new one.
    std::filesystem::rename(copy, TrackPath(2));

    Key(EntryKey::F12);
    EXPECT_EQ(Record(2, 4).noteName, "D");
    EXPECT_EQ(Record(2, 5).noteName, "END");
    EXPECT_EQ(Record(2, 1).noteName, "E");
    // The two quarters, the D accepted before the swap, the D accepted after it, and END.
    EXPECT_EQ(RecordCount(2), 5);
    // The screen reads the new copy from then on.
    ASSERT_EQ(Focus(), EntryField::Bar);
    Key(EntryKey::Up);
    ASSERT_EQ(Focus(), EntryField::Item);
    // Going back to item 1 shows which copy the screen reads: E is found in the new one alone.
    TypeEnter("1");
    EXPECT_EQ(Field(EntryField::Note), "E");
}

TEST_F(EntryAccept, EndTypedInTheNoteFieldAndAcceptedGoesBackToTheBar)
{
    GivenTrack(2, QuartersInBars({1, 1}));
    EnterAt(2, 3);
    TypeEnter("1");
    ASSERT_EQ(Focus(), EntryField::Note);
    Type("END");
    // END is accepted with the focus still in the note field. It falls where the track ended
    // already, so the count stays at 2.
    Key(EntryKey::F12);
    EXPECT_EQ(session.piece.itemCount[2], 2);
    EXPECT_EQ(Focus(), EntryField::Bar);
    EXPECT_TRUE(entry->State().fieldVisible[Index(EntryField::Octave)]) << "the next item's fields are back";
}

TEST_F(EntryAccept, AnAdjustmentIsAShorteningOnlyWhenItBeginsWithTheMinus)
{
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{"-5", "-5"}, {" -5", "0"}, {"5", "0"}, {"-5 ", "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        GivenTrack(2, QuartersInBars({1}));
        EnterAt(2, 2);
        // A blank before the minus means that the text does not begin with it, so 0 is stored. A
        // blank after the digit is dropped and -5 is kept.
        Fill({"C", "4", "q", c.typed, "64", "1"});
        Key(EntryKey::F12);
        EXPECT_EQ(Record(2, 2).adjustment, c.stored);
    }
}

TEST_F(EntryAccept, ViewsAreToldOfAnAcceptedItemOnceItIsCompiled)
{
    struct Seen : PieceObserver {
        const Piece* piece = nullptr;
        std::vector<CompiledItem> items;
        // Copies the item at the moment of the call. A call made before the item was compiled
        // would leave an empty one in the list, even if the piece was right by the end of the
        // test.
        void TracksChanged(int track, int first, int) override { items.push_back(piece->Item(track, first)); }
        void PieceReplaced() override {}
    } seen;
    // Set before subscribing, since TracksChanged reads through this pointer.
    seen.piece = &session.piece;
    session.observers.Subscribe(seen);
    EnterAt(2);
    TypeItem("3", "c#", "4", "q", "64");
    // The observer is a local variable, so the session must not go on referring to it after the
    // test.
    session.observers.Unsubscribe(seen);
    // One accept makes one call, and the ASSERT guards the index on the next line.
    ASSERT_EQ(seen.items.size(), 1u);
    EXPECT_EQ(seen.items[0], (CompiledItem{61, 480, 64, 3}));
}

}  // namespace
}  // namespace sorvanta::testing
