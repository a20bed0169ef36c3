/*
 * Drives real Qt dialogs with simulated clicks and keys, and checks both what the widgets show and
 * what reaches the objects behind them. The call that opens a dialog returns only once it closes,
 * so each test hands over its steps beforehand, to be run while the dialog is showing. The track
 * tests go through ChooseTracks and the main window's screen, while the MIDI file tests build a
 * FormWindow straight from the presenter's form. Most steps copy widget state into local
 * variables, which are checked after the dialog has closed.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "commands/MidiFileDialog.h"
#include "midi/TrackSelection.h"
#include "model/PieceHeader.h"
#include "ui/FormWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtUserInterface.h"
#include "ModalDriver.h"
#include "commands/ChooseTracks.h"
#include "commands/Session.h"

namespace sorvanta::ui {
namespace {

// Finds a descendant by type and object name. A control that is missing or of another type is
// reported by name and returned as null, since EXPECT_NE does not end the function.
template <typename Widget>
Widget* Child(QWidget& parent, const QString& name)
{
    auto* child = parent.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Runs `steps` once the dialog is showing, then leaves Run to return.
void WhileShowing(QDialog& dialog, std::function<void()> steps)
{
    // The zero timer fires only once an event loop runs, which is after this function has
    // returned, so steps is captured by copy. Passing the dialog as context drops the timer if the
    // dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, steps] {
        ASSERT_TRUE(dialog.isVisible());
        dialog.activateWindow();
        steps();
        // Steps that leave the dialog open would keep the modal call from returning, so it is
        // rejected here.
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
    });
}

// Clicks near the left edge at half height, where a check box has its indicator; a box stretched
// wider than its caption may ignore a click at its centre.
void Click(QWidget& dialog, const QString& name)
{
    QWidget* target = dialog.findChild<QWidget*>(name);
    ASSERT_NE(target, nullptr) << name.toStdString();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
}

// frmTrackSel as the commands show it: ChooseTracks on the window's screen.
class TrackSelectionWindowTest : public ::testing::Test {
protected:
    // Runs `steps` on the dialog once it shows, then lets it close.
    bool Choose(std::function<void(QDialog&)> steps, const std::string& caption = "Tracks")
    {
        // This has to be set up before ChooseTracks, which does not return until the dialog has
        // closed.
        sorvanta::testing::WhenModalShows<QDialog>([steps](QDialog& dialog) {
            dialog.activateWindow();
            steps(dialog);
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        });
        return ChooseTracks(session, ui, caption);
    }
    const TrackSelection& Selection() const { return session.trackSelectionDialog; }

    Session session;
    // Members are built in the order declared, so the window must stay above ui, which is
    // constructed from it.
    MainWindow mainWindow;
    QtUserInterface ui{mainWindow};

    // The selection string has one character per track, so this count makes the expected strings
    // sixteen long unless a test lowers it.
    void SetUp() override { session.piece.header.trackCount = 16; }
};

// The other tests find controls by these names. Index 0 is the All box and the tracks count from
// 1. No button is clicked, so Choose rejects the dialog after the checks.
TEST_F(TrackSelectionWindowTest, ControlsCarryTheirNamesAndCaptions)
{
    Choose([](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frmTrackSel");
        EXPECT_EQ(Child<QCheckBox>(window, "chkTrack(0)")->text(), "All");
        EXPECT_EQ(Child<QCheckBox>(window, "chkTrack(16)")->text(), "Track 16");
        EXPECT_EQ(Child<QCheckBox>(window, "chkClear")->text(), "Clear Selection");
        EXPECT_EQ(Child<QPushButton>(window, "btnSelTrkOK")->text(), "OK");
        EXPECT_EQ(Child<QPushButton>(window, "btnSelTrkCancel")->text(), "Cancel");
    });
}

// Ticking track 5 after All must untick All. Box 2 keeps its earlier tick, yet track 2 is not
// chosen: only the fifth character of the result is 1.
TEST_F(TrackSelectionWindowTest, TickingTwoAllFiveChoosesFiveAlone)
{
    // Each flag starts as the opposite of what is expected, so the test fails if the steps never
    // run.
    bool allTickedAfterFive = true;
    bool twoStillTicked = false;
    QString caption;
    bool closed = false;
    Choose([&](QDialog& window) {
        caption = window.windowTitle();
        Click(window, "chkTrack(2)");
        Click(window, "chkTrack(0)");
        Click(window, "chkTrack(5)");
        allTickedAfterFive = Child<QCheckBox>(window, "chkTrack(0)")->isChecked();
        twoStillTicked = Child<QCheckBox>(window, "chkTrack(2)")->isChecked();
        Click(window, "btnSelTrkOK");
        closed = !window.isVisible();
    });
    EXPECT_EQ(caption, "Tracks");
    EXPECT_EQ(Selection().Selection(), "0000100000000000");
    EXPECT_FALSE(allTickedAfterFive);
    EXPECT_TRUE(twoStillTicked);
    EXPECT_TRUE(closed);
}

// Both ways out must return false and leave the selection all zeros although box 3 was ticked: the
// ticks and the chosen tracks are kept apart.
TEST_F(TrackSelectionWindowTest, CancelAndEscapeChooseNothing)
{
    for (const bool useEscape : {false, true}) {
        SCOPED_TRACE(useEscape ? "Esc" : "Cancel");
        // The session keeps the ticks between showings. Without a fresh object the second pass
        // would find box 3 already ticked, and its click would untick it.
        session.trackSelectionDialog = TrackSelection{};
        const bool chosen = Choose([&](QDialog& window) {
            Click(window, "chkTrack(3)");
            if (useEscape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                Click(window, "btnSelTrkCancel");
        });
        EXPECT_FALSE(chosen);
        EXPECT_EQ(Selection().Selection(), std::string(16, '0'));
        EXPECT_TRUE(Selection().Box(3)) << "the box keeps its tick for the next showing";
    }
}

// With 8 tracks the limit falls between boxes 8 and 9, so both sides of it are checked. All then
// yields eight ones, not sixteen.
TEST_F(TrackSelectionWindowTest, BoxesBeyondThePiecesTracksAreDisabled)
{
    session.piece.header.trackCount = 8;
    bool eightEnabled = false, nineEnabled = true;
    QString caption;
    Choose(
        [&](QDialog& window) {
            caption = window.windowTitle();
            eightEnabled = Child<QCheckBox>(window, "chkTrack(8)")->isEnabled();
            nineEnabled = Child<QCheckBox>(window, "chkTrack(9)")->isEnabled();
            Click(window, "chkTrack(0)");
            Click(window, "btnSelTrkOK");
        },
        "Suppress");
    EXPECT_EQ(caption, "Suppress");
    EXPECT_TRUE(eightEnabled);
    EXPECT_FALSE(nineEnabled);
    EXPECT_EQ(Selection().Selection(), "11111111");
}

TEST_F(TrackSelectionWindowTest, ClearSelectionUnticksEveryBoxAndItself)
{
    bool anyTicked = true;
    Choose([&](QDialog& window) {
        Click(window, "chkTrack(0)");
        Click(window, "chkTrack(7)");
        Click(window, "chkClear");
        // The flag starts true so that steps that never run fail the test, and is cleared here to
        // gather the real state. The search also returns chkClear, so the loop covers that box
        // too.
        anyTicked = false;
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            anyTicked = anyTicked || box->isChecked();
        Click(window, "btnSelTrkOK");
    });
    EXPECT_FALSE(anyTicked);
    EXPECT_EQ(Selection().Selection(), std::string(16, '0'));
}

// frmMidFile: the form of the Make .MID file presenter in the one window.
class MidiFileWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.midiPatch = 41;
        header.ppqn = 480;
        // The line break must reach the title box as a single space, giving "Nocturne in E flat".
        header.description = "Nocturne\r\nin E flat";
        // The form is built from what the presenter holds, so it has to be filled before Run.
        presenter.Fill(settings, header);
    }
    // Each call builds a new form and window, while the presenter and settings belong to the
    // fixture and outlive them. That is why a test can still read what was typed once the window
    // is gone.
    DialogOutcome Run(std::function<void(QDialog&)> steps)
    {
        DialogForm form = presenter.Form(settings, dialogStatus);
        FormWindow window(form, nullptr, false);
        WhileShowing(window, [&window, steps] { steps(window); });
        return window.Run();
    }

    PieceHeader header;
    MidiSettings settings = MidiSettings::Defaults(480);
    MidiFileDialog presenter;
    // Starts with a text, so that a test can tell a status the dialog cleared from one it never
    // touched.
    std::string dialogStatus = "okay";
};

// Patch 41 and the title trace back to SetUp. The value 480 was given both as ppqn and to
// Defaults, so this test does not tell which of them fills the tempo box.
TEST_F(MidiFileWindowTest, ShowsTheFilledBoxes)
{
    std::map<QString, QString> shown;
    QString titleText, caption;
    bool activeSenseTicked = true;
    Run([&](QDialog& window) {
        caption = window.windowTitle();
        for (const char* name : {"txtPatch", "txtReverb", "txtVolume", "txtMidTempo", "txtCopyright",
                                 "txtActiveSense"})
            shown[name] = Child<QLineEdit>(window, name)->text();
        titleText = Child<QPlainTextEdit>(window, "txtTitle")->toPlainText();
        activeSenseTicked = Child<QCheckBox>(window, "chkActiveSense")->isChecked();
        for (const char* name : {"btnOK", "btnCancel", "btnAbort"})
            EXPECT_NE(window.findChild<QPushButton*>(name), nullptr) << name;
        EXPECT_EQ(Child<QCheckBox>(window, "chkActiveSense")->text(), "Active Sense On");
    });
    EXPECT_EQ(caption, "Create .Mid File");
    EXPECT_EQ(shown["txtPatch"], "41");
    EXPECT_EQ(shown["txtReverb"], "32");
    EXPECT_EQ(shown["txtVolume"], "127");
    EXPECT_EQ(shown["txtMidTempo"], "480");
    EXPECT_EQ(shown["txtCopyright"], QString::fromUtf8("Copyright \u00A9 "));
    EXPECT_EQ(shown["txtActiveSense"], "518");
    EXPECT_EQ(titleText, "Nocturne in E flat");
    EXPECT_FALSE(activeSenseTicked);
}

// The value 128 is one above the MIDI maximum of 127, so the first OK must be refused with the
// window still open. After 100 is typed the second OK closes it, and only then are the settings
// checked: volume 100, with patch 41 unchanged.
TEST_F(MidiFileWindowTest, OkKeepsTheDialogOpenOnABadNumber)
{
    bool stillOpen = false;
    QString focused;
    const DialogOutcome outcome = Run([&](QDialog& window) {
        QLineEdit* volume = Child<QLineEdit>(window, "txtVolume");
        // Selecting the old text makes the typed digits replace it; otherwise they would be added
        // to the 127 already there.
        volume->selectAll();
        QTest::keyClicks(volume, "128");
        Click(window, "btnOK");
        stillOpen = window.isVisible();
        // With no focused control the name is empty, so the check below fails instead of the test
        // crashing.
        focused = window.focusWidget() ? window.focusWidget()->objectName() : "";
        volume->selectAll();
        QTest::keyClicks(volume, "100");
        Click(window, "btnOK");
    });
    EXPECT_EQ(outcome, DialogOutcome::Ok);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focused, "txtVolume");
    EXPECT_EQ(settings.midiVolume, 100);
    EXPECT_EQ(settings.midiPatch, 41);
    EXPECT_EQ(dialogStatus, "");
}

// One click takes the tempo from 480 to 481 in the box and in the presenter at once, with no OK
// pressed. Return in a text box must move on to the next field, and Up must move back.
TEST_F(MidiFileWindowTest, SpinButtonsAndFieldKeys)
{
    QString tempoAfterSpin, focusAfterEnter, focusAfterUp;
    Run([&](QDialog& window) {
        // The arrow is looked up inside spnMidTempo, so that an "up" button belonging to another
        // control cannot be found instead.
        QTest::mouseClick(Child<QToolButton>(*Child<QWidget>(window, "spnMidTempo"), "up"), Qt::LeftButton);
        tempoAfterSpin = Child<QLineEdit>(window, "txtMidTempo")->text();
        QLineEdit* patch = Child<QLineEdit>(window, "txtPatch");
        patch->setFocus();
        QTest::keyClick(patch, Qt::Key_Return);
        focusAfterEnter = window.focusWidget()->objectName();
        // The key goes to whichever control now has the focus, so this step builds on the move
        // made by Return.
        QTest::keyClick(window.focusWidget(), Qt::Key_Up);
        focusAfterUp = window.focusWidget()->objectName();
    });
    EXPECT_EQ(tempoAfterSpin, "481");
    EXPECT_EQ(presenter.midTempo, "481");
    EXPECT_EQ(focusAfterEnter, "txtReverb");
    EXPECT_EQ(focusAfterUp, "txtPatch");
}

TEST_F(MidiFileWindowTest, CancelKeepsTheTextsAndAbortSaysSo)
{
    const DialogOutcome cancelled = Run([&](QDialog& window) {
        QLineEdit* copyright = Child<QLineEdit>(window, "txtCopyright");
        copyright->selectAll();
        QTest::keyClicks(copyright, "(c) 2026");
        Click(window, "chkActiveSense");
        Click(window, "btnCancel");
    });
    EXPECT_EQ(cancelled, DialogOutcome::Cancelled);
    EXPECT_EQ(presenter.Choices().copyright, "(c) 2026");
    EXPECT_TRUE(presenter.Choices().activeSenseOn);

    // The first run changed the presenter's texts, so it is filled again before the Abort run.
    presenter.Fill(settings, header);
    EXPECT_EQ(Run([&](QDialog& window) { Click(window, "btnAbort"); }), DialogOutcome::Aborted);
}

}  // namespace
}  // namespace sorvanta::ui
