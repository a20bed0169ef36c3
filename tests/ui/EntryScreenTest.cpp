// The entry screen in the real window, driven by real key events.
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "entry/EntryMessages.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"
#include "ui/MainWindow.h"
#include "ui/TrackColumn.h"
#include "ui/WindowApplication.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;
using sorvanta::testing::ScratchDirectory;
using sorvanta::testing::WriteBytes;

// The program with a new piece ETUDE: File, New leaves the entry screen on
// with the focus in the tempo field.
class EntryScreenTest : public ProgramFixture {
protected:
    // The base fixture runs first because it sets up the program whose window is used here. The
    // window is activated again after the name box has closed, since the key helpers below work on
    // QApplication::focusWidget(), which is null while no window of the program has the focus. The
    // assertions are fatal, so a test body does not run without an open piece and an active
    // window.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
        {
            // The script must exist before New is triggered: the name box is modal, so trigger()
            // returns only after a scripted step has answered it.
            sorvanta::testing::ModalScript script;
            script.Then<QInputDialog>([](QInputDialog& box) {
                box.setTextValue("etude");
                box.accept();
            });
            program.Window().MenuAction("mnuFilNew")->trigger();
        }
        ASSERT_TRUE(program.CurrentSession().fileOpenFlag);
        program.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    }

    // Searches all levels below the window by object name. A wrong name throws, so the test fails
    // with that name in the message and callers can use the reference without a null check.
    QLineEdit& Field(const char* name)
    {
        auto* field = program.Window().findChild<QLineEdit*>(name);
        if (!field)
            throw std::runtime_error(std::string("no field ") + name);
        return *field;
    }
    // Gives an empty string when nothing has the focus, so a comparison with a field name fails
    // instead of reading through a null pointer.
    QString Focused() const
    {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }
    // The target is looked up at each press, so the keys follow the focus moves that the program
    // itself makes. Something must have the focus, which is why the tests reactivate the window
    // after a dialog before they press on.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Types into the field that has the focus, then Enter.
    void TypeEnter(const char* text)
    {
        // The text goes in at the cursor or over the selection. A field just reached has its text
        // selected, so "2" replaces the old value and is not appended to it.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
        Press(Qt::Key_Return);
    }

    // Reads a record back from the track file on disk, so the tests see what was written and not
    // just what the session holds in memory. Positions count from 1, and the position after the
    // last item holds the END record. The checks are EXPECT because a fatal assertion cannot be
    // used in a function that returns a value; after a failure the record is returned as far as it
    // was filled.
    TrackRecord Record(int track, int position)
    {
        const auto paths = PiecePaths(fileDirectory, "ETUDE");
        TrackFile file;
        TrackRecord record;
        EXPECT_TRUE(file.Open(paths.TrackFile(track)).Ok());
        EXPECT_TRUE(file.ReadTrackRecord(position, record).Ok());
        return record;
    }

};

// Walks the whole field order once, then relies on values that stay in the fields. Item 2 is
// accepted with no typing at all, item 3 takes its bar from item 2, and item 4 takes the note
// value h from the rest before it.
TEST_F(EntryScreenTest, APassageTypedWithF12AfterEachItem)
{
    ASSERT_EQ(Focused(), "txtTempo");
    EXPECT_EQ(Field("txtTempo").text(), "60");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focused(), "txtTrack");
    EXPECT_TRUE(Field("txtTrack").hasSelectedText()) << "typing replaces the text";
    EXPECT_FALSE(Field("txtTempo").hasSelectedText()) << "only the focused field shows a selection";
    TypeEnter("2");
    ASSERT_EQ(Focused(), "txtItem");
    EXPECT_EQ(Field("txtItem").text(), "1");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focused(), "txtBar");
    TypeEnter("1");
    TypeEnter("c#");
    TypeEnter("4");
    TypeEnter("Q");
    Press(Qt::Key_Return);  // adjustment stays 0
    // Dynamics is the last field, and its text is typed without Enter so that F12 is what accepts
    // the item.
    ASSERT_EQ(Focused(), "txtDyn");
    QTest::keyClicks(QApplication::focusWidget(), "80");
    Press(Qt::Key_F12);
    ASSERT_EQ(Focused(), "txtBar");
    Press(Qt::Key_F12);  // the same note again
    // A rest, then a flat typed e, b.
    Press(Qt::Key_Return);
    TypeEnter("r");
    EXPECT_FALSE(Field("txtOcta").isVisible());
    ASSERT_EQ(Focused(), "txtDur") << "the hidden octave is skipped";
    TypeEnter("h");
    // F12 accepts the item without a visit to the remaining fields.
    Press(Qt::Key_F12);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    Press(Qt::Key_Return);
    TypeEnter("eb");
    TypeEnter("5");
    // Only bar, note and octave were typed for this item. Note value h comes from the rest and
    // dynamics 80 from the notes before it, although the rest itself is stored with dynamics 0.
    Press(Qt::Key_F12);

    const Session& session = program.CurrentSession();
    ASSERT_EQ(session.piece.itemCount[2], 4);
    // The order is note, octave, note value, adjustment, dynamics, bar. The note typed as c# and
    // the value typed as Q are stored as C# and q, so case is normalised on the way in.
    EXPECT_EQ(Record(2, 1), (TrackRecord{"C#", "4", "q", "0", "80", "1"}));
    EXPECT_EQ(Record(2, 2), (TrackRecord{"C#", "4", "q", "0", "80", "1"}));
    EXPECT_EQ(Record(2, 3), (TrackRecord{"R", "0", "h", "0", "0", "1"}));
    EXPECT_EQ(Record(2, 4), (TrackRecord{"Eb", "5", "h", "0", "80", "2"}));
    EXPECT_EQ(Record(2, 5).noteName, "END");
    // The compiled form is key, length, dynamics, bar. With C4 at key 60, C# is 61 and Eb in
    // octave 5 is 60 + 12 + 3 = 75; a quarter lasts 480 and a half 960. A rest has key 0 but keeps
    // its length.
    EXPECT_EQ(session.piece.Item(2, 1), (CompiledItem{61, 480, 80, 1}));
    EXPECT_EQ(session.piece.Item(2, 3), (CompiledItem{0, 960, 0, 1}));
    EXPECT_EQ(session.piece.Item(2, 4), (CompiledItem{75, 960, 80, 2}));
    // The item field already points at the next free position, while the track column shows the
    // number of items stored.
    EXPECT_EQ(Field("txtItem").text(), "5");
    EXPECT_EQ(program.Window().Tracks().Value(2), "4");
}

TEST_F(EntryScreenTest, ARefusalSaysWhyInTheHelpLineUntilTheNextKey)
{
    // The label is held by reference, so each check below reads its text at that moment.
    const QLabel& help = *program.Window().findChild<QLabel*>("pnlComment1");
    Press(Qt::Key_Return);
    TypeEnter("2");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focused(), "txtBar");
    // A refused value keeps the focus in its field, so the Enter does not move on to the note.
    TypeEnter("ab");
    EXPECT_EQ(Focused(), "txtBar");
    EXPECT_EQ(help.text(), "Bar must be a number from 0 to 9999");
    Press(Qt::Key_End);  // a key the field keeps for itself
    EXPECT_EQ(help.text(), QString::fromLatin1(entrytext::HelpBar));

    // A note value the compiler does not know comes back as the last good
    // one, and the help line says why.
    Field("txtBar").selectAll();
    // The selection made just before is needed because the refused "ab" is still in the field;
    // without it the field would hold more than the 1.
    TypeEnter("1");
    TypeEnter("c");
    TypeEnter("4");
    TypeEnter("q");
    Press(Qt::Key_F12);
    ASSERT_EQ(program.CurrentSession().piece.itemCount[2], 1);
    // Three Enters keep the bar, note and octave of the item just accepted and lead to the note
    // value.
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    ASSERT_EQ(Focused(), "txtDur");
    QTest::keyClicks(QApplication::focusWidget(), "k");
    // The refusal here comes from F12 and not from Enter: the item is not stored, the focus stays,
    // and the text goes back from k to q.
    Press(Qt::Key_F12);
    EXPECT_EQ(Focused(), "txtDur");
    EXPECT_EQ(Field("txtDur").text(), "q");
    EXPECT_EQ(help.text().toStdString(), entrytext::NoteValueRefused);
    // This key puts text into the field, unlike End above, and it clears the refusal in the same
    // way.
    QTest::keyClicks(QApplication::focusWidget(), "h");
    EXPECT_EQ(help.text(), QString::fromLatin1(entrytext::HelpNoteValue));
    EXPECT_EQ(program.CurrentSession().piece.itemCount[2], 1);
}

// Checks the layout where it is tightest. The window is squeezed to its lower limit, then
// positions are compared in window coordinates and sizes are held against what each control needs.
TEST_F(EntryScreenTest, AtTheSmallestWindowSizeNoFieldOrLabelOverlapsAnother)
{
    MainWindow& window = program.Window();
    window.resize(1, 1);  // held at the smallest size the window allows
    // The layout must have been applied before positions are read.
    QCoreApplication::processEvents();
    // The effective limit is the larger of the explicit minimum and the layout's hint, taken
    // separately for width and height.
    ASSERT_EQ(window.size(), window.minimumSize().expandedTo(window.minimumSizeHint()));
    const char* fields[] = {"txtTempo", "txtTrack", "txtItem", "txtBar", "txtNote",
                            "txtOcta",  "txtDur",   "txtAdj",  "txtDyn"};
    // This list needs as many names as the fields list, in matching order: the loops below use the
    // size of fields for both and pair the two by index.
    const char* labels[] = {"lblTempo", "lblTrack", "lblItem", "lblBar", "lblNote",
                            "lblOctave", "lblNoteValue", "lblAdjustment", "lblDynamics"};
    // A widget's own position is relative to its parent, so it is mapped to the window to make
    // controls with different parents comparable.
    const auto placeOf = [&](const char* name) {
        auto* widget = window.findChild<QWidget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    // Inside the braces both arrays decay to pointers and lose their length, hence
    // std::size(fields) for either one. Each name is compared with the next in its list, so nine
    // names give eight pairs.
    for (const auto& names : {fields, labels}) {
        for (std::size_t i = 0; i + 1 < std::size(fields); ++i) {
            EXPECT_FALSE(placeOf(names[i]).intersects(placeOf(names[i + 1])))
                << names[i] << " and " << names[i + 1];
        }
    }
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto* field = window.findChild<QLineEdit*>(fields[i]);
        EXPECT_GE(field->width(), field->minimumWidth()) << fields[i];
        const auto* label = window.findChild<QLabel*>(labels[i]);
        // heightForWidth gives the height the text needs once it is wrapped to the label's present
        // width; a lower label would lose its last line.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << labels[i] << " is cut off";
    }
}

// Items reach the track file when they are accepted, but the header file is written only by the
// save. The test therefore reads a record while the header does not yet exist, then saves and
// reads the item count back from the header.
TEST_F(EntryScreenTest, CtrlEnterAcceptsAndCtrlSSavesWithoutLeavingTheEntryScreen)
{
    const fs::path header = fileDirectory / "ETUDE.PCR" / "ETUDE.PCR";
    ASSERT_FALSE(fs::exists(header));
    Press(Qt::Key_Return);
    TypeEnter("2");
    Press(Qt::Key_Return);
    TypeEnter("1");
    TypeEnter("g");
    TypeEnter("4");
    // There is no Enter here, so the item is accepted while the focus is still in the note value
    // field.
    QTest::keyClicks(QApplication::focusWidget(), "h");
    Press(Qt::Key_Return, Qt::ControlModifier);
    // Qt reports the keypad key as Key_Enter and the main one as Key_Return, so both are tried.
    Press(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);  // the same note again
    ASSERT_EQ(program.CurrentSession().piece.itemCount[2], 2);
    // Adjustment 0 and dynamics 64 were never typed; they are what the fields of the new piece
    // already held.
    EXPECT_EQ(Record(2, 2), (TrackRecord{"G", "4", "h", "0", "64", "1"}));
    EXPECT_TRUE(program.CurrentSession().changedFlag);

    const QString focusBefore = Focused();
    {
        // An empty script has no step for a dialog, so one that appears during the save fails the
        // test.
        sorvanta::testing::ModalScript noDialogExpected;
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_TRUE(fs::exists(header)) << "Ctrl+S writes the header file";
    EXPECT_FALSE(program.CurrentSession().changedFlag);
    // The saved header is read into a separate piece, so the count comes from the file and not
    // from the session.
    Piece saved;
    sorvanta::testing::FakeUserInterface quiet;
    EXPECT_TRUE(ReadHeaderFile(header, saved, PieceDefaults{}, quiet).Ok());
    EXPECT_EQ(saved.itemCount[2], 2);
    EXPECT_EQ(Focused(), focusBefore) << "the entry screen stays as it was";
}

// The track goes from C E G to C D E G and then to C D G. Both the insert and the delete act on
// the item shown in the fields, so the test first makes sure that the right one is shown.
TEST_F(EntryScreenTest, AForgottenNoteInsertedAndAnotherDeleted)
{
    Press(Qt::Key_Return);
    TypeEnter("3");
    Press(Qt::Key_Return);
    TypeEnter("1");
    TypeEnter("c");
    TypeEnter("4");
    TypeEnter("q");
    Press(Qt::Key_F12);
    // This Enter keeps bar 1, and F12 after the note name keeps octave 4 and note value q, so E
    // and G need just their names.
    Press(Qt::Key_Return);
    TypeEnter("e");
    Press(Qt::Key_F12);
    Press(Qt::Key_Return);
    TypeEnter("g");
    Press(Qt::Key_F12);  // C E G

    // Back to item 2 and insert the forgotten D before the E.
    Press(Qt::Key_Up);
    ASSERT_EQ(Focused(), "txtItem");
    // Entering an item number loads that stored item into the fields.
    TypeEnter("2");
    ASSERT_EQ(Focused(), "txtBar");
    EXPECT_EQ(Field("txtNote").text(), "E");
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([](QDialog& box) {
            EXPECT_EQ(box.findChild<QLabel*>("lblCount")->text(), "How may items ?");
            box.findChild<QLineEdit*>("txtCount")->setText("1");
            box.accept();
        });
        // F11 asks for a count and opens a block of that many items before the item shown, here
        // one item before E.
        Press(Qt::Key_F11);
    }
    program.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    ASSERT_EQ(Focused(), "txtBar");
    TypeEnter("1");
    TypeEnter("d");
    TypeEnter("4");
    TypeEnter("q");
    // The block held one item, so this accept completes it and moves on to item 3.
    Press(Qt::Key_F12);
    EXPECT_EQ(Field("txtNote").text(), "E") << "the item after the block is shown";

    // Delete the E again.
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([](QDialog& box) {
            box.findChild<QLineEdit*>("txtCount")->setText("1");
            box.accept();
        });
        // Deletes start at the item shown, so a count of 1 removes the E that the check above
        // found in the fields.
        Press(Qt::Key_F10);
    }
    const Session& session = program.CurrentSession();
    ASSERT_EQ(session.piece.itemCount[3], 3);
    EXPECT_EQ(Record(3, 1).noteName, "C");
    EXPECT_EQ(Record(3, 2).noteName, "D");
    EXPECT_EQ(Record(3, 3).noteName, "G");
    EXPECT_EQ(Record(3, 4).noteName, "END");
    // With C4 at 60, D is 62 and G is 67; the compiled items have moved along with the records.
    EXPECT_EQ(session.piece.Item(3, 2).key, 62);
    EXPECT_EQ(session.piece.Item(3, 3).key, 67);
}

// Keeps a copy of the track file's bytes after each step and expects undo to bring them back
// exactly, newest first. The four copies are the empty track, C, C E and C E G.
TEST_F(EntryScreenTest, CtrlZTakesBackAnInsertAndThreeItemsOneAtATime)
{
    const fs::path track3 = PiecePaths(fileDirectory, "ETUDE").TrackFile(3);
    Press(Qt::Key_Return);
    TypeEnter("3");
    Press(Qt::Key_Return);
    // Taken before the first item is accepted, so it is the state the last undo must reach.
    std::vector<std::string> states{sorvanta::testing::FileBytes(track3)};
    TypeEnter("1");
    TypeEnter("c");
    TypeEnter("4");
    TypeEnter("q");
    Press(Qt::Key_F12);
    states.push_back(sorvanta::testing::FileBytes(track3));
    for (const char* note : {"e", "g"}) {
        Press(Qt::Key_Return);
        TypeEnter(note);
        Press(Qt::Key_F12);
        states.push_back(sorvanta::testing::FileBytes(track3));
    }
    Press(Qt::Key_Up);
    TypeEnter("2");
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([](QDialog& box) {
            box.findChild<QLineEdit*>("txtCount")->setText("1");
            box.accept();
        });
        Press(Qt::Key_F11);
    }
    program.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    // The inserted place counts as an item as soon as F11 is answered, before a note is typed into
    // it.
    ASSERT_EQ(program.CurrentSession().piece.itemCount[3], 4);
    Press(Qt::Key_Escape);  // back to the menus, where Undo lives

    // The first round takes back the insert and must give C E G, the last copy. The next three
    // take back G, E and C, ending at the first copy, so four undos match four copies.
    for (auto state = states.rbegin(); state != states.rend(); ++state) {
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(sorvanta::testing::FileBytes(track3), *state);
    }
    EXPECT_EQ(program.CurrentSession().piece.itemCount[3], 0);
    EXPECT_EQ(program.Window().Tracks().Value(3), "0");
    EXPECT_EQ(program.Window().StatusText(1), "Undone: Accept Item");
    // Redo brings back one step, the C alone, which is the second copy.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sorvanta::testing::FileBytes(track3), states[1]);
    EXPECT_EQ(program.Window().Tracks().Value(3), "1");
}

// END is a marker and not an item: accepting it after one note leaves the count at 1, and the
// record at position 2 still reads END.
TEST_F(EntryScreenTest, EndAcceptedFromTheNoteFieldGoesBackToTheBar)
{
    Press(Qt::Key_Return);
    TypeEnter("2");
    Press(Qt::Key_Return);
    TypeEnter("1");
    TypeEnter("c");
    TypeEnter("4");
    TypeEnter("q");
    Press(Qt::Key_F12);
    Press(Qt::Key_Return);
    ASSERT_EQ(Focused(), "txtNote");
    QTest::keyClicks(QApplication::focusWidget(), "END");
    Press(Qt::Key_F12);
    EXPECT_EQ(program.CurrentSession().piece.itemCount[2], 1);
    EXPECT_EQ(Record(2, 2).noteName, "END");
    EXPECT_EQ(Focused(), "txtBar");
    EXPECT_TRUE(Field("txtOcta").isVisible()) << "the next item's fields are shown again";
}

// For a tempo item the dynamics field takes the tempo itself, and the fields that mean nothing for
// it are skipped.
TEST_F(EntryScreenTest, TempoOnTrackOneHidesItsFieldsAndEscapeLeaves)
{
    Press(Qt::Key_Return);
    TypeEnter("1");
    Press(Qt::Key_Return);
    TypeEnter("1");
    Press(Qt::Key_F5);
    EXPECT_EQ(Field("txtNote").text(), "TEMPO");
    Press(Qt::Key_Return);
    EXPECT_FALSE(Field("txtOcta").isVisible());
    EXPECT_FALSE(Field("txtDur").isVisible());
    EXPECT_FALSE(Field("txtAdj").isVisible());
    // A hidden field keeps its value, so the next note can still use it.
    EXPECT_EQ(Field("txtDur").text(), "q");
    ASSERT_EQ(Focused(), "txtDyn");
    QTest::keyClicks(QApplication::focusWidget(), "96");
    Press(Qt::Key_I, Qt::AltModifier);
    // The tempo 96 sits where a note has its dynamics, and the length is 0 because a tempo change
    // takes up no time.
    EXPECT_EQ(program.CurrentSession().piece.Item(1, 1), (CompiledItem{130, 0, 96, 1}));
    ASSERT_EQ(Focused(), "txtBar");

    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), "txtItem");
    Press(Qt::Key_Escape);
    // Leaving the entry screen disables the fields, hides the accept button and makes the File
    // menu usable again.
    EXPECT_FALSE(Field("txtNote").isEnabled());
    EXPECT_TRUE(program.Window().Menu("mnuFile")->menuAction()->isEnabled());
    EXPECT_FALSE(program.Window().findChild<QPushButton*>("btnAccept")->isVisible());
}

TEST_F(EntryScreenTest, OnlyTheFocusedFieldShowsASelectionAlsoWhenTheWindowWasInactive)
{
    // While a message box is up or just gone the window is not active, and
    // a field that loses the focus then is not told so.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(Field("txtTempo").hasSelectedText());
    // The key is sent straight to the field, because the active window is now the other one and
    // Press would send it there.
    QTest::keyClick(&Field("txtTempo"), Qt::Key_Return);
    other.close();
    program.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    ASSERT_EQ(Focused(), "txtTrack");
    EXPECT_TRUE(Field("txtTrack").hasSelectedText());
    EXPECT_FALSE(Field("txtTempo").hasSelectedText());
}

// A click on the button both takes the focus from the note field and asks for the item to be
// accepted. Either could check the note, and the user must still get a single message.
TEST_F(EntryScreenTest, ClickingAcceptFromANoteTheTrackRefusesTellsItOnce)
{
    Press(Qt::Key_Return);
    TypeEnter("1");
    Press(Qt::Key_Return);
    TypeEnter("1");
    ASSERT_EQ(Focused(), "txtNote");
    QTest::keyClicks(QApplication::focusWidget(), "c");
    {
        // A second message would find no step of the script and fail.
        sorvanta::testing::ModalScript script;
        script.Then<QMessageBox>([](QMessageBox& box) {
            EXPECT_EQ(box.text(), "Only Tempo and Meter changes allowed on Track 1");
            box.accept();
        });
        QTest::mouseClick(program.Window().findChild<QPushButton*>("btnAccept"), Qt::LeftButton);
        // Gives a message that is queued for later time to appear while the script is still there
        // to catch it.
        QTest::qWait(50);
    }
    program.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    EXPECT_EQ(Focused(), "txtNote");
    EXPECT_EQ(program.CurrentSession().piece.itemCount[1], 0);
}

TEST_F(EntryScreenTest, OptionsAtNoteFromF7)
{
    Press(Qt::Key_Return);
    TypeEnter("1");
    Press(Qt::Key_Return);
    TypeEnter("1");
    ASSERT_EQ(Focused(), "txtNote");
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "frmNoteOptions");
            EXPECT_EQ(dialog.windowTitle(), "Options at Note");
            // Choosing Meter and pressing OK puts METER into the note field, but the focus stays
            // there so that the user can still confirm it.
            dialog.findChild<QRadioButton*>("optMeter")->setChecked(true);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        Press(Qt::Key_F7);
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    EXPECT_EQ(Field("txtNote").text(), "METER");
    auto* help = program.Window().findChild<QLabel*>("pnlComment1");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "Press <ENTER> to accept; F12 accepts the item");
    EXPECT_EQ(Focused(), "txtNote");
}

// An offset is added to the bars of a range of items: with 2 to 3 and offset 4, the bars 1, 1, 1
// become 1, 5, 5.
TEST_F(EntryScreenTest, ReviseBarNumbersFromF6)
{
    Press(Qt::Key_Return);
    TypeEnter("2");
    Press(Qt::Key_Return);
    TypeEnter("1");
    TypeEnter("c");
    TypeEnter("4");
    TypeEnter("q");
    Press(Qt::Key_F12);
    Press(Qt::Key_F12);
    Press(Qt::Key_F12);  // three quarters in bar 1
    ASSERT_EQ(Focused(), "txtBar");
    QString toLabel, offsetLabel;
    bool openAfterBadOk = false;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Revise Bar Numbers");
            EXPECT_TRUE(dialog.findChild<QRadioButton*>("optBarno")->isChecked());
            // The labels are read after this switch because their wording depends on the chosen
            // mode.
            dialog.findChild<QRadioButton*>("optOffset")->setChecked(true);
            toLabel = dialog.findChild<QLabel*>("lblNoItems")->text();
            offsetLabel = dialog.findChild<QLabel*>("lblBarNumber")->text();
            auto* from = dialog.findChild<QLineEdit*>("txtFromItem");
            auto* to = dialog.findChild<QLineEdit*>("txtNoItems");
            auto* offset = dialog.findChild<QLineEdit*>("txtBarNumber");
            QTest::keyClicks(from, "2");
            QTest::keyClicks(to, "9");  // beyond the 3 items
            QTest::keyClicks(offset, "4");
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            // Noted here and checked after the dialog has gone: a range that ends past the last
            // item must leave the dialog open for correction.
            openAfterBadOk = dialog.isVisible();
            // setText replaces the 9, where typed keys would be added to it.
            to->setText("3");
            QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
            // If the second OK is refused too, the dialog is closed here so that the test fails
            // instead of waiting forever.
            if (dialog.isVisible())
                dialog.reject();
        });
        Press(Qt::Key_F6);
    }
    EXPECT_EQ(toLabel, "To Item");
    EXPECT_EQ(offsetLabel, "Offset");
    EXPECT_TRUE(openAfterBadOk);
    EXPECT_EQ(Record(2, 1).bar, "1");
    EXPECT_EQ(Record(2, 2).bar, "5");
    EXPECT_EQ(Record(2, 3).bar, "5");
    EXPECT_EQ(program.CurrentSession().piece.Item(2, 3).bar, 5);
    // The entry screen now shows the last item of the revised range.
    EXPECT_EQ(Field("txtItem").text(), "3");
}

}  // namespace
}  // namespace sorvanta::ui
