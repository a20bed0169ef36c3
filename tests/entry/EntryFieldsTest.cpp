// The entry fields: typing rules, the focus protocol and what leaving the
// note field does per track and item kind.
#include <cctype>
#include <map>

#include "EntryFixture.h"
#include "commands/SettingsDialog.h"
#include "entry/NoteOptionsDialog.h"

namespace sorvanta::testing {
namespace {

using EntryFields = EntryFixture;

// Drives the entry form through the fixture with typed text, keys and focus moves, then compares
// field text, focus, visibility, captions, status lines and message boxes with what the user
// should see. EnterAt brings the form up on a track with the focus in the bar field, and TypeEnter
// fills the focused field and leaves it, which is when the value is checked and the focus moves on
// or stays. The order of the calls therefore follows the field order: tempo, track, item, bar,
// note, then the parameter fields. Tests that loop over cases share one form, so each round has to
// bring it back to a known state.
TEST_F(EntryFields, NoteFieldUpperCasesAndTurnsOnlyTheSecondKeyBIntoFlat)
{
    struct Case {
        const char* keys;
        const char* typed;  // as the field shows while typing
        const char* left;   // after leaving the field
    } cases[] = {
        {"c#", "C#", "C#"},
        {"eb", "Eb", "Eb"},
        {"bb", "Bb", "Bb"},
        {"e\beb", "EB", "Eb"},  // the b is the fourth key
        {"r", "R", "R"},
    };
    EnterAt(2);  // item 1: the bar is preset to "1"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        entry->AcceptItem();  // resets the key count of the note field, whatever it accepts
        entry->FocusMoved(EntryField::Note);
        ASSERT_EQ(Focus(), EntryField::Note);
        Type(c.keys);
        EXPECT_EQ(Field(EntryField::Note), c.typed);
        Key(EntryKey::Enter);
        EXPECT_EQ(Field(EntryField::Note), c.left);
        // Steps back out past the note field, so that the FocusMoved of the next round enters it
        // afresh.
        Key(EntryKey::Up);
        Key(EntryKey::Up);
        Key(EntryKey::Up);
    }
}

TEST_F(EntryFields, NoteValueIsLowerCasedAsTypedAndTrimmedWhenLeft)
{
    EnterAt(2);
    TypeEnter("1");
    TypeEnter("C");
    TypeEnter("4");
    ASSERT_EQ(Focus(), EntryField::NoteValue);
    // The trailing blank is deliberate: it stays visible while typing and goes only when Enter
    // leaves the field, so lower-casing and trimming are seen as two separate steps.
    Type("Q. ");
    EXPECT_EQ(Field(EntryField::NoteValue), "q. ");
    Key(EntryKey::Enter);
    EXPECT_EQ(Field(EntryField::NoteValue), "q.");
    // The hint belongs to the next field, which shows that the value was accepted and the focus
    // went on.
    EXPECT_EQ(ui.status[1], "Adjustment values from -999 (faster) to 9999 (slower)");
}

TEST_F(EntryFields, TrackRulesOfTheNoteField)
{
    struct Case {
        int track;
        const char* note;
        const char* message;  // empty when the note is allowed
    } cases[] = {
        {1, "C", "Only Tempo and Meter changes allowed on Track 1"},
        {1, "R", ""},
        {1, "METER", ""},
        {16, "C", "Only Sustaining Pedal (SUSON SUSOF) allowed on Track 16"},
        {16, "susof", ""},
        {15, "SUSON", "Only Soft Pedal (SOFON SOFOF)allowed on Track 15"},
        {14, "TEMPO", "Only Sostenuto Pedal (SOSON SOSOF)allowed on Track 14"},
        {5, "TEMPO", "Tempo and Meter must go on Track 1"},
        {5, "METER", "Tempo and Meter must go on Track 1"},
        {5, "R", ""},
        {3, "END", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.track) + " " + c.note);
        // The messages pile up over the rounds; without this the count of 1 below would fail from
        // the second refused note on.
        ui.messages.clear();
        EnterAt(c.track);
        TypeEnter("1");
        TypeEnter(c.note);
        if (*c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
            EXPECT_EQ(ui.messages[0].title, "Sorvanta");
            EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(Focus(), EntryField::Note);
        } else {
            EXPECT_TRUE(ui.messages.empty());
            // Only checks that the note field was left. Which field comes next depends on the item
            // kind and is covered by the test of the hidden fields.
            EXPECT_NE(Focus(), EntryField::Note);
        }
        // A refused note is still in the field here, so the round ends by leaving entry mode
        // before the next EnterAt picks another track.
        entry->LeaveEntryMode();
    }
}

TEST_F(EntryFields, LeavingTheNoteFieldHidesWhatTheItemKindDoesNotUse)
{
    using F = EntryField;
    struct Case {
        int track;
        const char* note;
        std::vector<F> hiddenFields;
        // Kept apart from the fields because the two can differ: a rest hides the octave and
        // dynamics fields but leaves both labels showing.
        std::vector<F> hiddenLabels;
        // The first field after the note that is still shown. METER hides octave and note value,
        // so the focus lands on the adjustment; END hides all four, which leaves only Accept.
        F focusAfter;
    } cases[] = {
        {2, "R", {F::Octave, F::Dynamics}, {}, F::NoteValue},
        {1, "TEMPO", {F::Octave, F::NoteValue, F::Adjustment}, {F::Octave, F::NoteValue, F::Adjustment}, F::Dynamics},
        {1, "METER", {F::Octave, F::NoteValue}, {F::Octave, F::NoteValue}, F::Adjustment},
        {2, "LOCAT", {F::Octave, F::NoteValue, F::Adjustment}, {F::Octave, F::NoteValue, F::Adjustment}, F::Dynamics},
        {16, "SUSON", {F::Octave, F::NoteValue, F::Adjustment, F::Dynamics},
         {F::Octave, F::NoteValue, F::Adjustment, F::Dynamics}, F::Accept},
        {2, "END", {F::Octave, F::NoteValue, F::Adjustment, F::Dynamics},
         {F::Octave, F::NoteValue, F::Adjustment, F::Dynamics}, F::Accept},
        {2, "Db", {}, {}, F::Octave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EnterAt(c.track);
        TypeEnter("1");
        TypeEnter(c.note);
        for (F f : {F::Octave, F::NoteValue, F::Adjustment, F::Dynamics}) {
            const bool fieldHidden = std::find(c.hiddenFields.begin(), c.hiddenFields.end(), f) != c.hiddenFields.end();
            const bool labelHidden = std::find(c.hiddenLabels.begin(), c.hiddenLabels.end(), f) != c.hiddenLabels.end();
            EXPECT_EQ(view.fieldVisible[Index(f)], !fieldHidden) << ControlName(f);
            EXPECT_EQ(view.labelVisible[Index(f)], !labelHidden) << ControlName(f);
        }
        EXPECT_EQ(Focus(), c.focusAfter);
        // The flag must agree with the fields, so it is false for Db, the one case here that hides
        // nothing.
        EXPECT_EQ(entry->State().parametersHidden, !c.hiddenFields.empty());
        // Back in the bar field everything shows again.
        entry->FocusMoved(EntryField::Bar);
        EXPECT_TRUE(view.Visible(F::Octave) && view.Visible(F::Dynamics));
        EXPECT_FALSE(entry->State().parametersHidden);
        entry->LeaveEntryMode();
    }
}

TEST_F(EntryFields, TempoAndMeterRelabelTheirFields)
{
    EnterAt(1);
    TypeEnter("1");
    TypeEnter("tempo");
    // The tempo item fills in the beat value by itself; the user can't type it, since the note
    // value field is hidden for this item.
    EXPECT_EQ(Field(EntryField::NoteValue), "q");
    EXPECT_EQ(view.caption[Index(EntryField::NoteValue)], "Beat Value");
    EXPECT_EQ(view.caption[Index(EntryField::Dynamics)], "Beats per Minute");
    Key(EntryKey::Up);  // back to the note field: the captions are reset
    EXPECT_EQ(Focus(), EntryField::Note);
    EXPECT_EQ(view.caption[Index(EntryField::Dynamics)], "Dynamics");
    TypeEnter("meter");
    EXPECT_EQ(view.caption[Index(EntryField::Adjustment)], "Top Number");
    EXPECT_EQ(view.caption[Index(EntryField::Dynamics)], "Bottom Number");
}

TEST_F(EntryFields, AddEditScanNotesPutsEveryTrackAfterItsLastItem)
{
    GivenTrack(3, QuartersInBars({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
    // Parked in the middle of the track, so that the item number 13 further down can only come
    // from the scan: 12 records, plus one for the next item.
    session.piece.currentItem[3] = 4;
    ASSERT_TRUE(entry->AddEditScanNotes());
    EXPECT_EQ(session.currentMenu, "mnuEdtNotes");
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_TRUE(view.entryEnabled);
    EXPECT_EQ(Field(EntryField::Tempo), "60");
    EXPECT_EQ(Focus(), EntryField::Tempo);
    EXPECT_EQ(ui.trackColumn[3], "12");
    // Leaves the tempo unchanged, so no question is asked and the focus goes on to the track
    // field.
    Key(EntryKey::Enter);
    TypeEnter("3");
    EXPECT_EQ(Field(EntryField::Item), "13");
    EXPECT_EQ(ui.status[1], "Press F9 to go to a Bar; F4 to go to next Tempo change");
}

TEST_F(EntryFields, AddEditScanNotesNeedsAnOpenPiece)
{
    session.fileOpenFlag = false;
    EXPECT_FALSE(entry->AddEditScanNotes());
    EXPECT_FALSE(entry->State().entryMode);
    EXPECT_TRUE(view.menusEnabled);
}

TEST_F(EntryFields, MovingUpFromAnInvalidBarDoesNotCheckIt)
{
    EnterAt(2);
    Type("x9");
    Key(EntryKey::Enter);
    EXPECT_EQ(Focus(), EntryField::Bar) << "an invalid bar keeps the focus";
    // Moving back sets movingBack, which lets the focus leave without the check that has just held
    // it here. The flag must not outlive the move, or the next invalid field would slip through as
    // well.
    Key(EntryKey::Up);
    EXPECT_EQ(Focus(), EntryField::Item);
    EXPECT_FALSE(entry->State().movingBack) << "the item field clears it when it gets the focus";
    // The text is neither corrected nor cleared, as nothing has checked it.
    EXPECT_EQ(Field(EntryField::Bar), "x9");
}

TEST_F(EntryFields, HomeInTheBarFieldCountsUpAndMovesToTheNote)
{
    EnterAt(2);
    // Typing replaces the preset "1", so Home counts from 9 to 10; had the digit been appended,
    // the field would go from 19 to 20.
    Type("9");
    Key(EntryKey::Home);
    EXPECT_EQ(Field(EntryField::Bar), "10");
    EXPECT_EQ(entry->State().workBar, 10);
    EXPECT_EQ(Focus(), EntryField::Note);
}

TEST_F(EntryFields, EscapeWithAnInvalidFieldLeavesWithoutAMessage)
{
    EnterAt(2);
    TypeEnter("1");
    Type("H");  // no note: refused if the field were left
    Key(EntryKey::Escape);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(entry->State().entryMode);
    // The flag stays set in menu mode, which is what makes the AcceptItem below a call without
    // effect.
    EXPECT_TRUE(entry->State().suppressValidation);
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_FALSE(view.entryEnabled);
    EXPECT_EQ(Field(EntryField::Note), "");
    EXPECT_EQ(ui.status[2], "Select a Menu Item");
    // While validation is suppressed Accept does nothing.
    entry->AcceptItem();
    EXPECT_EQ(RecordCount(2), 0);
}

TEST_F(EntryFields, MenuModeShowsTheFieldsAnItemLeftHidden)
{
    for (const char* note : {"END", "SUSON", "TEMPO"}) {
        SCOPED_TRACE(note);
        // The pedal item is allowed on track 16 only, while TEMPO needs track 1 and END goes on
        // either. The std::string makes this a comparison of text instead of pointers.
        EnterAt(std::string(note) == "SUSON" ? 16 : 1);
        TypeEnter("1");
        TypeEnter(note);
        ASSERT_TRUE(entry->State().parametersHidden);
        // Leaves from beyond the note field, so the focus never passes the bar field, which would
        // otherwise have shown everything again; Escape has to do it itself.
        Key(EntryKey::Escape);
        for (EntryField f : {EntryField::Octave, EntryField::NoteValue, EntryField::Adjustment, EntryField::Dynamics}) {
            EXPECT_TRUE(view.fieldVisible[Index(f)]) << Index(f);
            EXPECT_TRUE(view.labelVisible[Index(f)]) << Index(f);
        }
        // Matters for the TEMPO round, where the caption had become "Beats per Minute".
        EXPECT_EQ(view.caption[Index(EntryField::Dynamics)], "Dynamics");
        EXPECT_FALSE(entry->State().parametersHidden);
    }
}

TEST_F(EntryFields, LeavingTheTempoFieldSaysWhyTheTrackBecomesTrack1)
{
    EnterAt(2);
    // Three steps up from the bar field: item, track, tempo.
    Key(EntryKey::Up);
    Key(EntryKey::Up);
    Key(EntryKey::Up);
    ASSERT_EQ(Focus(), EntryField::Tempo);
    Key(EntryKey::Enter);
    EXPECT_EQ(Field(EntryField::Track), "1");
    EXPECT_EQ(ui.status[1], "Tempo changes are made on track 1; Enter track number (1-16)");

    // On track 1 already there is nothing to tell.
    TypeEnter("1");
    Key(EntryKey::Up);
    Key(EntryKey::Up);
    Key(EntryKey::Enter);
    EXPECT_EQ(ui.status[1], "Enter track number (1-16)");
}

TEST_F(EntryFields, TempoFieldRefusesOutOfRangeAndAsksBeforeChanging)
{
    GivenTrack(2, QuartersInBars({1, 1}));
    ASSERT_TRUE(entry->AddEditScanNotes());
    Type("1000");
    Key(EntryKey::Enter);
    // A tempo out of range only beeps and puts the old value back. That no message box came up is
    // confirmed by the count of 1 after the next entry.
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(Field(EntryField::Tempo), "60");
    EXPECT_EQ(Focus(), EntryField::Tempo);

    ui.scriptedButtons = {MessageResult::No};
    TypeEnter("72");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Are you sure you want to change Tempo from 60 to 72 ?");
    EXPECT_EQ(ui.messages[0].title, "Tempo Change ?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Field(EntryField::Tempo), "60");
    EXPECT_EQ(session.piece.header.tempo, "60");
    // Answering No restores the tempo but does not hold the focus: the field is left as usual and
    // the track becomes 1.
    EXPECT_EQ(Field(EntryField::Track), "1");

    Key(EntryKey::Up);
    ui.scriptedButtons = {MessageResult::Yes};
    session.piece.itemCount[2] = 0;  // the recalculation reads it back from the file
    TypeEnter("72");
    EXPECT_EQ(session.piece.header.tempo, "72");
    // One '1' for each of the 16 tracks: a new tempo selects the whole piece for recalculation,
    // not just the current track.
    EXPECT_EQ(session.trackSelection, std::string(16, '1'));
    EXPECT_EQ(session.piece.itemCount[2], 2);
    EXPECT_FALSE(ui.busy);
}

TEST_F(EntryFields, TrackFieldRefusesANumberOutsideThePiece)
{
    ASSERT_TRUE(entry->AddEditScanNotes());
    Key(EntryKey::Enter);
    TypeEnter("2");
    Key(EntryKey::Up);
    ASSERT_EQ(Focus(), EntryField::Track);
    TypeEnter("17");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(Field(EntryField::Track), "2") << "the last good track comes back";
    EXPECT_EQ(Focus(), EntryField::Track);
    EXPECT_EQ(ui.status[1], "Track must be 1 to 16");
    // The refusal stands in the status line only until the next key, which brings the normal
    // prompt back.
    Key(EntryKey::Other);
    EXPECT_EQ(ui.status[1], "Enter track number (1-16)");
}

TEST_F(EntryFields, TracksBeyondALoweredNumberOfTracksAreNotOffered)
{
    // GIVEN the piece's Number of Tracks lowered from 16 to 8 by Set Parameters
    ui.scriptedDialogs.push_back({FakeUserInterface::Type("txtTracks", "8"), FakeUserInterface::PressOk()});
    SetParameters(session, ui);
    ASSERT_EQ(session.piece.header.trackCount, 8);
    // The column is indexed by track number. "0" means a track without items, an empty string a
    // track the piece does not have.
    EXPECT_EQ(ui.trackColumn[8], "0");
    EXPECT_EQ(ui.trackColumn[9], "") << "the column shows the piece's tracks only";
    EXPECT_EQ(ui.trackColumn[16], "");

    // WHEN track 12 is typed into the track field
    ASSERT_TRUE(entry->AddEditScanNotes());
    Key(EntryKey::Enter);
    EXPECT_EQ(ui.status[1], "Enter track number (1-8)");
    TypeEnter("12");

    // THEN it is refused as any track outside the piece
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(Focus(), EntryField::Track);
    EXPECT_EQ(ui.status[1], "Track must be 1 to 8");
    // The limit holds for a direct jump too, not only for numbers typed into the field.
    EXPECT_FALSE(entry->GoToItem(12, 1));
    // The highest track is still inside the range.
    TypeEnter("8");
    EXPECT_EQ(Focus(), EntryField::Item);
}

TEST_F(EntryFields, ClickingPastTheTrackFieldSelectsTheTrackItShows)
{
    // One item on track 1, so the item field must show 2 once that track is selected.
    GivenTrack(1, {{"TEMPO", "0", "q", "0", "90", "1"}});
    GivenTrack(5, QuartersInBars({1, 1}));
    // Makes track 5 the one used last; if the click did not select track 1, the new item would end
    // up here.
    EnterAt(5);
    Key(EntryKey::Escape);
    ASSERT_TRUE(entry->AddEditScanNotes());
    // Leaving the tempo field puts "1" into the track field; the mouse then
    // goes straight to the bar field.
    entry->FocusMoved(EntryField::Bar);
    EXPECT_EQ(Focus(), EntryField::Bar);
    EXPECT_EQ(session.currentTrack, 1);
    EXPECT_EQ(Field(EntryField::Item), "2");
    entry->FieldEdited(EntryField::Bar, "1");
    entry->FieldEdited(EntryField::Note, "R");
    entry->FieldEdited(EntryField::NoteValue, "w");
    Key(EntryKey::F12);
    EXPECT_EQ(Record(1, 2).noteName, "R");
    EXPECT_EQ(session.piece.itemCount[5], 2) << "the track used before is untouched";
}

TEST_F(EntryFields, ADamagedTrackFileIsNotSelected)
{
    WriteBytes(TrackPath(3), "C    4q         0   64 1 \nEND");  // not whole records
    ASSERT_TRUE(entry->AddEditScanNotes());
    Key(EntryKey::Enter);
    TypeEnter("3");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(TrackPath(3).filename().string()), std::string::npos)
        << ui.messages[0].text;
    EXPECT_EQ(Focus(), EntryField::Track);
    EXPECT_EQ(session.currentTrack, 1) << "the track stays the one before";
    EXPECT_EQ(FileBytes(TrackPath(3)), "C    4q         0   64 1 \nEND") << "left as it was";
    // Accepting while the bad track is still in the field must not raise a second message.
    entry->AcceptItem();
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(EntryFields, ItemFieldShowsAnExistingItemAndRefusesOnePastTheEnd)
{
    GivenTrack(2, {Note("D", "5", "h", "1", "70"), Note("E", "5", "q", "2", "71")});
    EnterAt(2, 2);
    EXPECT_EQ(Field(EntryField::Note), "E");
    EXPECT_EQ(Field(EntryField::Dynamics), "71");
    EXPECT_EQ(Field(EntryField::Bar), "2");
    Key(EntryKey::Up);
    // With two items, 3 would be the place for a new one; 4 would leave a gap, so the field falls
    // back to 2.
    TypeEnter("4");
    EXPECT_EQ(Field(EntryField::Item), "2");
    EXPECT_EQ(Focus(), EntryField::Item);
    EXPECT_EQ(session.piece.currentItem[2], 2);
}

TEST(NoteOptionsDialogKeys, EveryAccessKeyIsTakenOnce)
{
    // OK and Cancel share the dialog with the options, so their keys count as taken as well.
    std::vector<std::string> captions{OkCaption, CancelCaption};
    for (const auto& option : NoteOptionsDialog::options) {
        captions.emplace_back(option.caption);
    }
    std::map<char, std::string> taken;
    for (const std::string& caption : captions) {
        const std::size_t amp = caption.find('&');
        // Must stop here: npos + 1 wraps to 0, and the first letter of the caption would pass for
        // its access key.
        ASSERT_NE(amp, std::string::npos) << caption;
        // Alt keys ignore case, so both cases count as one key. The cast to unsigned char is
        // needed because toupper is undefined for negative char values.
        const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])));
        // emplace keeps the first owner of a key, so on a clash the message can name both
        // captions.
        const auto [at, fresh] = taken.emplace(key, caption);
        EXPECT_TRUE(fresh) << caption << " shares Alt+" << key << " with " << at->second;
    }
}

TEST_F(EntryFields, OptionsAtNoteDialogPutsItsTokenIntoTheNoteField)
{
    EnterAt(1);
    TypeEnter("1");
    // The first OK comes before any option is chosen and is refused, which keeps the dialog open
    // for the rest of the script.
    ui.scriptedDialogs = {{ui.PressOk(), ui.Type(NoteOptionsDialog::group, "optMeter"), ui.PressOk()}};
    Key(EntryKey::F7);
    EXPECT_EQ(ui.LastDialog().refusals.size(), 1u) << "OK with no option selected does nothing";
    EXPECT_EQ(ui.LastDialog().outcome, DialogOutcome::Ok);
    EXPECT_EQ(Field(EntryField::Note), "METER");
    EXPECT_EQ(ui.status[1], "Press <ENTER> to accept; F12 accepts the item");
    EXPECT_FALSE(entry->State().movingBack);

    // Picks another option before cancelling, so a choice that leaked through would replace METER.
    ui.scriptedDialogs = {{ui.Type(NoteOptionsDialog::group, "optEnd"), ui.PressCancel()}};
    Key(EntryKey::F7);
    EXPECT_EQ(Field(EntryField::Note), "METER");
    EXPECT_EQ(session.dialogStatus, "");
}

TEST_F(EntryFields, FunctionKeysOfTheNoteFieldSetTokens)
{
    struct Case {
        EntryKey key;
        const char* token;
    } cases[] = {{EntryKey::F2, "SUSON"}, {EntryKey::F3, "SOFON"}, {EntryKey::F4, "SOSON"},
                 {EntryKey::F5, "TEMPO"}, {EntryKey::F6, "METER"}};
    // Tempo and meter are not allowed on track 2, yet the keys still set them: a key only fills
    // the field, and the track rule applies when the field is left.
    EnterAt(2);
    TypeEnter("1");
    for (const Case& c : cases) {
        Key(c.key);
        EXPECT_EQ(Field(EntryField::Note), c.token);
        EXPECT_EQ(Focus(), EntryField::Note);
    }
}

}  // namespace
}  // namespace sorvanta::testing
