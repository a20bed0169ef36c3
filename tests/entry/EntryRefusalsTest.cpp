// Every refusal of the entry screen says why in the help line, keeps its
// beep and its focus rule, and the next key takes the reason away again.
#include <functional>

#include "EntryFixture.h"
#include "entry/EntryMessages.h"

namespace sorvanta::testing {
namespace {

using EntryRefusals = EntryFixture;

// Declared ahead because the two types need each other: a case's steps take the test by reference,
// and the test names RefusalCase as its parameter type.
class EveryRefusal;

// One row of the table: the steps that provoke a refusal and the state expected right after them.
struct RefusalCase {
    const char* name;
    std::function<void(EveryRefusal&)> steps;
    EntryField focus;  // where the refusal leaves the focus
    const char* reason;
    // A row without a count expects silence. Tempo 0 and track 20 beep once, while letters in the
    // tempo field do not beep.
    int beeps = 0;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RefusalCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The fixture's helpers are protected and the lambdas of the table are not members, so these
// public methods pass the calls on.
class EveryRefusal : public EntryFixture, public ::testing::WithParamInterface<RefusalCase> {
public:
    // The fixture's steps, for the table's cases.
    void Enter(int track) { EnterAt(track); }
    void Keys(const std::string& keys) { Type(keys); }
    void Press(EntryKey key) { Key(key); }
    void KeysEnter(const std::string& keys) { TypeEnter(keys); }
    void Item(const std::string& bar, const std::string& note, const std::string& octave, const std::string& value,
              const std::string& dynamics)
    {
        TypeItem(bar, note, octave, value, dynamics);
    }
    // A note from the bar field on, stopping in the dynamics field so that
    // the adjustment can be typed too.
    void NoteUpToDynamics(const std::string& octave, const std::string& value, const std::string& adjustment)
    {
        // Unlike TypeItem, which leaves the adjustment with a bare Enter, this types it. F12 is
        // not pressed here; the case does that itself.
        TypeEnter("1");
        TypeEnter("C");
        TypeEnter(octave);
        TypeEnter(value);
        TypeEnter(adjustment);
    }
    // A failed ASSERT returns only from this method, so the remaining steps of the case would
    // still run.
    void ScanNotes() { ASSERT_TRUE(entry->AddEditScanNotes()); }
    // Reports the move of the focus to the presenter as a mouse click would, without the field
    // being left by a key.
    void Click(EntryField field) { entry->FocusMoved(field); }
};

// The cases start on the fixture's fresh piece without calling GivenTrack, so the tracks are empty
// and the open position is item 1. That is why a range of 1 to 1 appears and why a dash in the
// adjustment has no earlier item to refer to.
const RefusalCase refusalCases[] = {
    {"TempoOutOfRange", [](EveryRefusal& t) { t.ScanNotes(); t.Keys("0"); t.Press(EntryKey::Enter); },
     EntryField::Tempo, "Tempo must be 1 to 999", 1},
    {"TempoLetters", [](EveryRefusal& t) { t.ScanNotes(); t.Keys("fast"); t.Press(EntryKey::Enter); },
     EntryField::Tempo, "Tempo must be 1 to 999"},
    {"TrackBeyondThePiece",
     [](EveryRefusal& t) { t.ScanNotes(); t.Press(EntryKey::Enter); t.Keys("20"); t.Press(EntryKey::Enter); },
     EntryField::Track, "Track must be 1 to 16", 1},
    {"ItemPastTheEnd",
     [](EveryRefusal& t) {
         // An empty track offers only the position after its last item, which is 1, so item 5 is
         // refused.
         t.ScanNotes();
         t.Press(EntryKey::Enter);
         t.KeysEnter("2");
         t.KeysEnter("5");
     },
     EntryField::Item, "Item # must be 1 to 1"},
    {"BarLetters", [](EveryRefusal& t) { t.Enter(2); t.KeysEnter("ab"); }, EntryField::Bar,
     "Bar must be a number from 0 to 9999"},
    {"BarTooHighAtAccept", [](EveryRefusal& t) { t.Enter(2); t.Item("10000", "C", "4", "q", "64"); },
     EntryField::Bar, "Bar must be a number from 0 to 9999"},
    {"UnknownNoteName", [](EveryRefusal& t) { t.Enter(2); t.Item("1", "H", "4", "q", "64"); }, EntryField::Note,
     "Note Name must be C to B with # or b, R, END or a token (F2 to F7)"},
    {"OctaveNine", [](EveryRefusal& t) { t.Enter(2); t.Item("1", "C", "9", "q", "64"); }, EntryField::Octave,
     "Octave must be 0 to 8"},
    {"NoteValueK", [](EveryRefusal& t) { t.Enter(2); t.Item("1", "C", "4", "k", "64"); }, EntryField::NoteValue,
     "Note Value must be x w h q e s t z y with dots or a tuplet number (q, h., q3, hq), at most 10 characters"},
    {"DashesBeforeTheFirstItem",
     [](EveryRefusal& t) { t.Enter(2); t.NoteUpToDynamics("4", "q", "--"); t.Press(EntryKey::F12); },
     EntryField::Adjustment, "Adjustment has more dashes than there are items before it"},
    {"ShorteningLongerThanTheNote",
     [](EveryRefusal& t) { t.Enter(2); t.NoteUpToDynamics("4", "q", "-500"); t.Press(EntryKey::F12); },
     EntryField::Adjustment, "Adjustment must not shorten the item by more than its length"},
    {"AdjustmentLetters",
     [](EveryRefusal& t) { t.Enter(2); t.NoteUpToDynamics("4", "q", "-x"); t.Press(EntryKey::F12); },
     EntryField::Adjustment, "Adjustment must be 0, a number from -999 to -1, or dashes"},
    {"DynamicsTooLoud", [](EveryRefusal& t) { t.Enter(2); t.Item("1", "C", "4", "q", "200"); },
     EntryField::Dynamics, "Dynamics must be 1 to 127"},
    {"DynamicsEmpty", [](EveryRefusal& t) { t.Enter(2); t.Item("1", "C", "4", "q", "\b"); }, EntryField::Dynamics,
     "Dynamics must be 1 to 127"},
    {"MeterTopNumber",
     [](EveryRefusal& t) {
         // For METER the octave and note value are passed over: the next text goes into the
         // adjustment field as the top number and the one after it into dynamics as the bottom
         // number. 100 is one past the limit, and the focus returns to the adjustment.
         t.Enter(1);
         t.KeysEnter("1");
         t.KeysEnter("METER");
         t.KeysEnter("100");
         t.Keys("4");
         t.Press(EntryKey::F12);
     },
     EntryField::Adjustment, "Top Number must be 1 to 99"},
    {"MeterBottomNumberOdd",
     [](EveryRefusal& t) {
         t.Enter(1);
         t.KeysEnter("1");
         t.KeysEnter("METER");
         // 3 is a valid top number, so the refusal can come only from the odd bottom number typed
         // next.
         t.KeysEnter("3");
         t.Keys("3");
         t.Press(EntryKey::F12);
     },
     EntryField::Dynamics, "Bottom Number must be an even number"},
    {"TempoChangeOfNoBeats",
     [](EveryRefusal& t) {
         // After TEMPO the next field is dynamics, which holds the beats per minute. The same
         // field is refused here with a wording of its own.
         t.Enter(1);
         t.KeysEnter("1");
         t.KeysEnter("TEMPO");
         t.Keys("0");
         t.Press(EntryKey::F12);
     },
     EntryField::Dynamics, "Beats per Minute must be 1 to 999"},
    {"LocationZero",
     [](EveryRefusal& t) {
         t.Enter(2);
         t.KeysEnter("1");
         // LOCAT uses the dynamics field for the location, with 1 to 999 as its range instead of
         // the 1 to 127 of a note.
         t.KeysEnter("LOCAT");
         t.Keys("0");
         t.Press(EntryKey::F12);
     },
     EntryField::Dynamics, "Location must be 1 to 999"},
    {"TrackTypedButNotLeft",
     [](EveryRefusal& t) {
         // The screen still stands on track 2 while the field reads 3. F12 must not accept an item
         // in that state, since the number shown and the track in use differ.
         t.Enter(2);
         t.Click(EntryField::Track);
         t.Keys("3");
         t.Press(EntryKey::F12);
     },
     EntryField::Track, "Press Enter to go to that track first"},
    {"InsertAfterTheLastItem", [](EveryRefusal& t) { t.Enter(2); t.Press(EntryKey::F11); }, EntryField::Bar,
     "Insert Items needs an existing item here to insert before"},
    {"DeleteAtTheLastItem",
     [](EveryRefusal& t) {
         // Accepting the first item moves on to position 2. Up, 1 and Enter go back to item 1,
         // which is now the last item of the track, so nothing follows it to be deleted.
         t.Enter(2);
         t.Item("1", "C", "4", "q", "64");
         t.Press(EntryKey::Up);
         t.Keys("1");
         t.Press(EntryKey::Enter);
         t.Press(EntryKey::F10);
     },
     EntryField::Bar, "Delete Items needs an item after this one; accept END here to end the track"},
};

TEST_P(EveryRefusal, SaysWhyInTheHelpLineUntilTheNextKey)
{
    const RefusalCase& c = GetParam();
    // GoogleTest builds a new fixture for each case, so the beeps, messages and help line seen
    // below come from these steps alone.
    c.steps(*this);
    EXPECT_EQ(Focus(), c.focus);
    EXPECT_EQ(ui.status[1], c.reason);
    EXPECT_EQ(ui.beeps, c.beeps);
    // The reason belongs in the help line only; a message box would fail the case.
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage().text;

    // Any key, even one the entry screen does nothing with, takes the
    // reason away and gives the field its help back.
    Key(EntryKey::Other);
    // The help differs from field to field, so only the absence of the reason is checked here. The
    // next test compares the exact texts.
    EXPECT_NE(ui.status[1], c.reason);
    EXPECT_EQ(Focus(), c.focus);
}

// The case names become part of the test names, so each must be unique and made of letters and
// digits, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(EntryScreen, EveryRefusal, ::testing::ValuesIn(refusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Goes through three ways to clear a reason: typing into the same field, moving back with Up, and
// clicking another field. In each one the help shown afterwards must be that of the field which
// then has the focus.
TEST_F(EntryRefusals, TheFieldsHelpComesBackAtTheNextKeyOrClick)
{
    EnterAt(2);
    TypeEnter("ab");
    ASSERT_EQ(ui.status[1], "Bar must be a number from 0 to 9999");
    Type("1");
    EXPECT_EQ(ui.status[1], entrytext::HelpBar);

    TypeEnter("x");
    ASSERT_EQ(ui.status[1], "Bar must be a number from 0 to 9999");
    Key(EntryKey::Up);  // moving back leaves the bar unchecked
    EXPECT_EQ(Focus(), EntryField::Item);
    EXPECT_EQ(ui.status[1], entrytext::HelpItem);

    // A click into another field takes it away too.
    Key(EntryKey::Enter);
    // Dynamics of 200 are past 127, so F12 leaves a fresh reason in the help line for the click to
    // clear.
    TypeItem("1", "C", "4", "q", "200");
    ASSERT_EQ(ui.status[1], "Dynamics must be 1 to 127");
    entry->FocusMoved(EntryField::Note);
    EXPECT_EQ(ui.status[1], entrytext::HelpNote);
}

TEST_F(EntryRefusals, ARefusalOnTheWayBackToAnEarlierFieldStillSaysWhy)
{
    // Typed into the item field and clicked on: the bar field sends the
    // focus back to the item field, which says what it takes.
    EnterAt(2);
    // EnterAt ends in the bar field, so the item field has to be given the focus again before the
    // 9 is typed.
    entry->FocusMoved(EntryField::Item);
    Type("9");
    entry->FocusMoved(EntryField::Note);
    EXPECT_EQ(Focus(), EntryField::Item);
    EXPECT_EQ(ui.status[1], "Item # must be 1 to 1");
    EXPECT_EQ(Field(EntryField::Item), "1") << "the last good item number is put back";
}

TEST_F(EntryRefusals, TheFirstNoteAfterARestIsPresetToDynamics64)
{
    EnterAt(2);
    // A rest hides fields that a note shows. TypeItem skips the hidden ones, so the empty texts
    // passed for them are not used.
    TypeItem("1", "R", "", "q", "");
    ASSERT_EQ(session.piece.itemCount[2], 1);
    EXPECT_EQ(Field(EntryField::Dynamics), "64");

    TypeEnter("1");
    TypeEnter("E");
    TypeEnter("4");
    TypeEnter("q");
    // Passes the adjustment unchanged and stops in dynamics, where F12 accepts the preset without
    // anything being typed.
    Key(EntryKey::Enter);
    Key(EntryKey::F12);  // the dynamics as preset
    ASSERT_EQ(session.piece.itemCount[2], 2);
    // In the compiled item of a note, value holds the dynamics.
    EXPECT_EQ(session.piece.Item(2, 2).value, 64);
    EXPECT_EQ(Record(2, 2).dynamics, "64");

    // Dynamics once typed on the track are the ones a later rest hands on.
    TypeItem("1", "E", "4", "q", "90");
    // The rest comes between the typed 90 and the next item, so the preset has to reach back past
    // it to the last note.
    TypeItem("1", "R", "", "q", "");
    EXPECT_EQ(Field(EntryField::Dynamics), "90");
}

}  // namespace
}  // namespace sorvanta::testing
