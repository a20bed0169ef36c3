/*
 * Runs the whole program through its main window, using menu items, access keys and real clicks
 * and keystrokes in the dialogs that come up. Triggering an item blocks while its dialog is open,
 * so a test first arms WhenModalShows or a ModalScript with the answers in order, and then
 * triggers. What the steps see comes out in captured locals. The base fixture starts with no piece
 * open, while OpenedPieceTest copies a sample piece, recalculates it and opens it. The checks
 * compare window labels, the session's state and the files on disk.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "DialogTyping.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "entry/EntryPresenter.h"
#include "support/RunCli.h"
#include "ui/TrackColumn.h"
#include "support/ScratchDirectory.h"
#include "ui/EntryScreen.h"
#include "ui/MainWindow.h"
#include "ui/WindowApplication.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;
using sorvanta::testing::ScratchDirectory;
using sorvanta::testing::WriteBytes;

// Base for the tests here; the program starts with a file directory but no piece open. Its helper
// suits items that open a single dialog, and longer exchanges use a ModalScript in the test
// itself.
class WindowApplicationTest : public ProgramFixture {
protected:
    // Chooses the menu item and runs `steps` on the modal dialog it opens.
    void WithDialog(const char* menuItem, std::function<void(QDialog&)> steps)
    {
        // Tells a dialog that never appeared from steps that ran, as otherwise the checks inside
        // the steps would be skipped without a failure.
        bool shown = false;
        sorvanta::testing::WhenModalShows<QDialog>([&](QDialog& dialog) {
            shown = true;
            dialog.activateWindow();
            steps(dialog);
            // The steps may have closed the dialog themselves. If it is still up it is rejected
            // here, because trigger() below cannot return until it closes.
            if (dialog.isVisible())
                dialog.reject();
        });
        QAction* action = program.Window().MenuAction(menuItem);
        // Triggering a disabled action does nothing, so this is checked first and names the item
        // in the failure.
        ASSERT_TRUE(action->isEnabled()) << menuItem;
        action->trigger();
        EXPECT_TRUE(shown) << menuItem;
    }

};

using testing::typing::Child;

TEST_F(WindowApplicationTest, StartsWithTheFileDirectoryInTheCaption)
{
    EXPECT_EQ(program.Window().windowTitle().toStdString(),
              "Sorvanta - Current File Directory: " + fileDirectory.string());
    EXPECT_EQ(Child<QLabel>(program.Window(), "pnlComment2").text(), "Select a Menu Item");
    EXPECT_FALSE(program.CurrentSession().fileOpenFlag);
}

TEST_F(WindowApplicationTest, SetParametersShowsTheDefaultsAndRefusesTwentyTracks)
{
    std::map<std::string, QString> texts;
    bool defaultTicked = false, stillOpen = false;
    QString focused;
    WithDialog("mnuMisParameters", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmMisc");
        EXPECT_EQ(dialog.windowTitle(), "Miscellaneous");
        for (const char* name : {"txtActsen", "txtDelay", "txtTemadj", "txtDescription", "txtTracks", "txtNts"})
            texts[name] = Child<QLineEdit>(dialog, name).text();
        defaultTicked = Child<QCheckBox>(dialog, "chkDefaultActsen").isChecked();
        QLineEdit& tracks = Child<QLineEdit>(dialog, "txtTracks");
        tracks.setFocus();
        // Selecting the old text makes the typed 20 replace the default 16; otherwise the digits
        // would be added to it.
        tracks.selectAll();
        QTest::keyClicks(&tracks, "20");
        QTest::mouseClick(&Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        // OK must refuse the value, leave the dialog open and put the focus back on the box at
        // fault. Both facts are read before Cancel closes the dialog.
        stillOpen = dialog.isVisible();
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        QTest::mouseClick(&Child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(texts["txtActsen"], "480");
    EXPECT_EQ(texts["txtDelay"], "0");
    EXPECT_EQ(texts["txtTemadj"], "0");
    EXPECT_EQ(texts["txtDescription"], "System default settings");
    EXPECT_EQ(texts["txtTracks"], "16");
    EXPECT_EQ(texts["txtNts"], "2000");
    EXPECT_TRUE(defaultTicked);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focused, "txtTracks");
}

TEST_F(WindowApplicationTest, AccessKeysOpenTheMenuAndChooseTheItem)
{
    QString shown;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            shown = dialog.objectName();
            dialog.reject();
        });
        program.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
        QTest::keyClick(&program.Window(), Qt::Key_M, Qt::AltModifier);
        QMenu* misc = program.Window().Menu("mnuMisc");
        // Alt+M only opens the menu. The D that follows is sent to the menu, so it has to be up by
        // then.
        ASSERT_TRUE(misc->isVisible());
        QTest::keyClick(misc, Qt::Key_D);
    }
    EXPECT_EQ(shown, "frmDirectory");
}

TEST_F(WindowApplicationTest, EnterInChangeDirectoryMovesOnFromTheCheckBoxToo)
{
    QStringList path;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            dialog.activateWindow();
            // ADD_FAILURE notes the problem and carries on. Returning early would skip the
            // reject() at the end and leave the dialog open with trigger() blocked.
            if (!QTest::qWaitForWindowActive(&dialog))
                ADD_FAILURE() << "the dialog never became active";
            // Enter acts as a move to the next control, even on a button: the third press lands on
            // btnOK and goes on to btnCancel without pressing OK. Up then goes one back, and
            // "still open" shows that no press closed the dialog.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
                path << dialog.focusWidget()->objectName();
            }
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Up);
            path << dialog.focusWidget()->objectName();
            if (dialog.isVisible())
                path << "still open";
            dialog.reject();
        });
        program.Window().MenuAction("mnuMisDirectory")->trigger();
    }
    EXPECT_EQ(path, (QStringList{"chkDefault", "btnOK", "btnCancel", "btnOK", "still open"}));
}

TEST_F(WindowApplicationTest, CtrlOShowsTheOpenDialog)
{
    QString shown;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog& dialog) {
            shown = dialog.objectName();
            dialog.reject();
        });
        program.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
        QTest::keyClick(&program.Window(), Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(shown, "openDialog");
}

TEST_F(WindowApplicationTest, TypingInABoxClearsItsDefaultBox)
{
    bool ticked = true;
    WithDialog("mnuMisParameters", [&](QDialog& dialog) {
        QLineEdit& ppqn = Child<QLineEdit>(dialog, "txtActsen");
        ppqn.setFocus();
        // End drops any selection and puts the cursor last, so the 0 is added to the default 480
        // to make 4800. Any edit that departs from the default should do to clear the tick.
        QTest::keyClick(&ppqn, Qt::Key_End);
        QTest::keyClicks(&ppqn, "0");
        ticked = Child<QCheckBox>(dialog, "chkDefaultActsen").isChecked();
    });
    EXPECT_FALSE(ticked);
}

TEST_F(WindowApplicationTest, ChangeDirectoryRefusesAPieceDirectory)
{
    // A directory whose name ends in .PCR holds a piece, so new pieces may not be placed inside
    // it. The plain directory "other" is the accepted counterpart.
    fs::create_directories(fileDirectory / "NOCTURNE.PCR");
    fs::create_directories(fileDirectory / "other");
    bool openAfterPiece = false, closedAfterOther = false;
    QString current, startedIn, shownPiece;
    WithDialog("mnuMisDirectory", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Change Directory for New Title");
        current = Child<QLabel>(dialog, "lblCurDir").text();
        // Browse opens the folder chooser; the test answers Qt's.
        auto browseTo = [&](const fs::path& directory) {
            // The chooser opens on top of the dialog whose steps are running, so its handler is
            // armed from inside them, just before the click that blocks. The path is captured by
            // value, so the handler does not depend on the caller's temporary.
            sorvanta::testing::WhenModalShows<QFileDialog>([&, directory](QFileDialog& chooser) {
                EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
                // Keeps only the first chooser's directory, which must be the current file
                // directory; the second may start elsewhere.
                if (startedIn.isEmpty())
                    startedIn = chooser.directory().absolutePath();
                chooser.selectFile(QString::fromStdString(directory.string()));
                static_cast<QDialog&>(chooser).accept();
            });
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnBrowse"), Qt::LeftButton);
        };
        browseTo(fileDirectory / "NOCTURNE.PCR");
        // The piece directory is still shown as the new choice. The refusal comes at OK, not while
        // browsing.
        shownPiece = Child<QLabel>(dialog, "lblNewDir").text();
        QTest::mouseClick(&Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        openAfterPiece = dialog.isVisible();
        browseTo(fileDirectory / "other");
        QTest::mouseClick(&Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        closedAfterOther = !dialog.isVisible();
    });
    EXPECT_EQ(current.toStdString(), "The current directory is " + fileDirectory.string());
    EXPECT_EQ(startedIn.toStdString(), fileDirectory.string());
    EXPECT_EQ(shownPiece.toStdString(), (fileDirectory / "NOCTURNE.PCR").string());
    EXPECT_TRUE(openAfterPiece);
    EXPECT_TRUE(closedAfterOther);
    EXPECT_EQ(fs::path(program.CurrentSession().fileDirectory), fileDirectory / "other");
}

TEST_F(WindowApplicationTest, NewCreatesThePieceDirectoryAndRefusesATitleWithAPath)
{
    QString refusal;
    {
        sorvanta::testing::ModalScript script;
        // One New command runs through all three dialogs: the first title is refused with a
        // message, and the title box comes back for another try.
        script
            .Then<QInputDialog>([](QInputDialog& box) {
                box.setTextValue("../escape");
                box.accept();
            })
            .Then<QMessageBox>([&](QMessageBox& box) {
                refusal = box.text();
                box.accept();
            })
            .Then<QInputDialog>([](QInputDialog& box) {
                box.setTextValue("nocturne");
                box.accept();
            });
        program.Window().MenuAction("mnuFilNew")->trigger();
    }
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_TRUE(fs::is_directory(fileDirectory / "NOCTURNE.PCR"));
    // Titles are put in capitals, as "nocturne" becomes NOCTURNE, so an accepted "../escape" would
    // show up as ESCAPE.PCR one level above the file directory.
    EXPECT_FALSE(fs::exists(scratch.Path() / "ESCAPE.PCR"));
    EXPECT_EQ(Child<QLabel>(program.Window(), "lblTitle").text(), "NOCTURNE");
    EXPECT_TRUE(program.CurrentSession().fileOpenFlag);
    QAction* recent = program.Window().MenuAction("mnuFileArray(1)");
    EXPECT_TRUE(recent->isVisible());
    // The recent-file entry names the header file inside the piece directory, not the directory
    // itself.
    EXPECT_EQ(recent->text().toStdString(), (fileDirectory / "NOCTURNE.PCR" / "NOCTURNE.PCR").string());

    {
        // No steps are given because New has already settled the piece's name, so Save has nothing
        // to ask.
        sorvanta::testing::ModalScript noDialogExpected;
        program.Window().MenuAction("mnuFilSave")->trigger();
    }
    EXPECT_TRUE(fs::is_regular_file(fileDirectory / "NOCTURNE.PCR" / "NOCTURNE.PCR"));
    EXPECT_FALSE(program.CurrentSession().changedFlag);
}

TEST_F(WindowApplicationTest, SaveWithoutAPieceSaysSo)
{
    QString text, title;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            box.accept();
        });
        program.Window().MenuAction("mnuFilSave")->trigger();
    }
    EXPECT_EQ(text, "No file has yet been opened");
    EXPECT_EQ(title, "   ");
}

TEST_F(WindowApplicationTest, SuppressSilencesTheTickedTracksUnderItsOwnCaption)
{
    QString caption;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            // mouseClick aims at the middle of a widget by default, and in a wide check box that
            // can lie past the label, where a click does not count. The point (8, 8) falls on the
            // box near the left edge.
            QTest::mouseClick(&Child<QCheckBox>(dialog, "chkTrack(3)"), Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnSelTrkOK"), Qt::LeftButton);
        });
        program.Window().MenuAction("mnuPlySuppress")->trigger();
    }
    EXPECT_EQ(caption, "Suppress");
    // One character stands for each track, with track 1 at the left; 0 means silent. Ticking track
    // 3 turns the third character to 0 and leaves the rest.
    EXPECT_EQ(program.CurrentSession().trackEnableMask, "1101111111111111");
    EXPECT_EQ(program.Window().findChild<QLabel*>("pnlComment1")->text(), "Silent tracks: 3");
    EXPECT_EQ(program.Window().Tracks().MarkLabel(3)->text(), "silent");
    EXPECT_EQ(program.Window().Tracks().MarkLabel(2)->text(), "");
}

// A piece made by the command line, opened through File, Open.
class OpenedPieceTest : public WindowApplicationTest {
protected:
    void SetUp() override
    {
        WindowApplicationTest::SetUp();
        pieceDirectory = fileDirectory / "PRELUDE.PCR";
        // The tests change the piece, so they work on a copy. Without the recursive option
        // fs::copy takes the files directly in the directory, not its subdirectories.
        fs::copy(fs::path(SORVANTA_TEST_DATA) / "golden" / "PRELUDE.PCR", pieceDirectory);
        const auto made = sorvanta::testing::RunCli({"recalc", pieceDirectory.string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        headerFile = pieceDirectory / "PRELUDE.PCR";

        sorvanta::testing::ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog& dialog) {
            // The filters and caption are kept in members because the dialog is gone by the time a
            // test body runs.
            filters = dialog.nameFilters();
            caption = dialog.windowTitle();
            dialog.selectFile(QString::fromStdString(headerFile.string()));
            static_cast<QDialog&>(dialog).accept();
        });
        program.Window().MenuAction("mnuFilOpen")->trigger();
    }

    // Takes the track number counted from 1, while the labels count from 0: track 16 reads
    // lblTrkDat(15).
    QString TrackValue(int track)
    {
        return Child<QLabel>(program.Window(), ("lblTrkDat(" + std::to_string(track - 1) + ")").c_str()).text();
    }

    fs::path pieceDirectory;
    fs::path headerFile;
    QStringList filters;
    QString caption;
};

TEST_F(OpenedPieceTest, OpenShowsTheTitleAndItemCounts)
{
    ASSERT_TRUE(program.CurrentSession().fileOpenFlag);
    EXPECT_EQ(filters, (QStringList{"Sorvanta pieces (*.PCR)", "All Files (*)"}));
    EXPECT_EQ(caption, "Open Sorvanta Piece");
    EXPECT_EQ(Child<QLabel>(program.Window(), "lblTitle").text(), "PRELUDE");
    EXPECT_EQ(Child<QLabel>(program.Window(), "Label3").text(), "Items Entered");
    // Values for the column can still be pending after the open, so the event loop gets a turn
    // before the labels are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(TrackValue(1), "7");
    EXPECT_EQ(TrackValue(2), "18");
    EXPECT_EQ(TrackValue(3), "0");
    EXPECT_EQ(TrackValue(16), "9");
}

TEST_F(OpenedPieceTest, RecalcOfAllTracksShowsTheTrackFilesCounts)
{
    // Track 16 loses its last items on disk: its END record moves up.
    const fs::path track16 = pieceDirectory / "PRELUD16";
    std::string bytes = sorvanta::testing::FileBytes(track16);
    // Records are 27 bytes long. The first 4 * 27 = 108 bytes keep four items, and END with 24
    // blanks makes one full record after them, so recalc must count 4 where the column showed 9.
    bytes = bytes.substr(0, 4 * 27) + std::string("END") + std::string(24, ' ');
    sorvanta::testing::WriteBytes(track16, bytes);
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "frmTrackSel");
            // Box 0 stands for all tracks, so no other box needs a click.
            QTest::mouseClick(&Child<QCheckBox>(dialog, "chkTrack(0)"), Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnSelTrkOK"), Qt::LeftButton);
        });
        program.Window().MenuAction("mnuFilRecalc")->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(TrackValue(16), "4");
    EXPECT_EQ(TrackValue(2), "18");
    // Recalculating counts as an unsaved change, even though the files were already altered on
    // disk.
    EXPECT_TRUE(program.CurrentSession().changedFlag);
}

TEST_F(OpenedPieceTest, MakeMidiFileShowsItsDialogAndWritesTheFile)
{
    // Leave the entry screen the way a user would, by its Exit to Menu button.
    if (auto* exit = program.Window().findChild<QPushButton*>("btnExitTDWfrm"); exit && exit->isVisible())
        exit->click();
    QString caption;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            EXPECT_EQ(Child<QLineEdit>(dialog, "txtPatch").text(), "1");
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
        });
        QAction* make = program.Window().MenuAction("mnuFilMid");
        ASSERT_TRUE(make->isEnabled());
        make->trigger();
    }
    EXPECT_EQ(caption, "Create .Mid File");
    const std::string bytes = sorvanta::testing::FileBytes(pieceDirectory / "PRELUDE.MID");
    // A MIDI file opens with a header chunk of 14 bytes: the four letters MThd, a four-byte length
    // and six bytes of data.
    ASSERT_GE(bytes.size(), 14u);
    EXPECT_EQ(bytes.substr(0, 4), "MThd");
    EXPECT_EQ(Child<QLabel>(program.Window(), "Label3").text(), "Durations");
}

TEST_F(OpenedPieceTest, ClosingWithUnsavedChangesAndCancelKeepsTheWindowOpen)
{
    // Set directly, as the test needs unsaved changes but not any particular edit.
    program.CurrentSession().changedFlag = true;
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "File, Exit" : "closing the window");
        QString text;
        QMessageBox::StandardButtons buttons;
        {
            sorvanta::testing::ModalScript script;
            script.Then<QMessageBox>([&](QMessageBox& box) {
                text = box.text();
                buttons = box.standardButtons();
                // Cancel has to stop the close and keep the changes marked as unsaved, so the
                // second pass is asked the same question again.
                box.button(QMessageBox::Cancel)->click();
            });
            if (byMenu)
                program.Window().MenuAction("mnuFilExit")->trigger();
            else
                program.Window().close();
        }
        EXPECT_EQ(text, "Do you wish to save the changes ?");
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_TRUE(program.Window().isVisible());
        EXPECT_TRUE(program.CurrentSession().changedFlag);
    }

    {
        sorvanta::testing::ModalScript script;
        // Answering No lets the program close without saving, which ends the test's use of the
        // window.
        script.Then<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        program.Window().MenuAction("mnuFilExit")->trigger();
    }
    EXPECT_FALSE(program.Window().isVisible());
    EXPECT_NE(sorvanta::testing::FileBytes(scratch.ProfileFile()).find("File1=" + headerFile.string()),
              std::string::npos)
        << "the recent-file list is written at the end";
}

TEST_F(WindowApplicationTest, OpeningPlayOrEditWithoutAPieceSaysSo)
{
    for (const char* menuName : {"mnuPlay", "mnuEdit"}) {
        SCOPED_TRACE(menuName);
        QString text;
        {
            sorvanta::testing::ModalScript script;
            script.Then<QMessageBox>([&](QMessageBox& box) {
                text = box.text();
                box.accept();
            });
            QMenu* menu = program.Window().Menu(menuName);
            // popup() announces the menu through aboutToShow before showing it and, unlike exec(),
            // returns without waiting for a choice. The message has to come up at this point, so
            // its answer is armed first.
            menu->popup(program.Window().mapToGlobal(QPoint(0, 0)));
            menu->hide();
        }
        EXPECT_EQ(text, "No file has yet been opened");
    }
}

TEST_F(OpenedPieceTest, TheColumnIsHeadedDurationsOnlyWhileItShowsTicks)
{
    QLabel& heading = Child<QLabel>(program.Window(), "Label3");
    // Opens and closes a menu without choosing anything, with a script that has no steps, then
    // lets the event loop deliver any values still pending for the column.
    const auto openMenu = [&](const char* menuName) {
        sorvanta::testing::ModalScript noDialogExpected;
        QMenu* menu = program.Window().Menu(menuName);
        menu->popup(program.Window().mapToGlobal(QPoint(0, 0)));
        menu->hide();
        QCoreApplication::processEvents();
    };
    QCoreApplication::processEvents();
    // Read before any menu is opened, as the value the column must return to once the durations
    // are gone.
    const QString count = TrackValue(1);
    openMenu("mnuPlay");
    EXPECT_EQ(heading.text(), "Items Entered") << "the Play menu leaves the item counts as they are";
    EXPECT_EQ(TrackValue(1), count);

    {
        sorvanta::testing::ModalScript script;
        // The play command puts up a message box, which is accepted so that trigger() can return.
        script.Then<QMessageBox>([](QMessageBox& box) { box.accept(); });
        program.Window().MenuAction("mnuPlyMusic1")->trigger();
    }
    EXPECT_EQ(heading.text(), "Durations");
    // Opening Play leaves the column alone in either state: item counts stayed above, and
    // durations stay here. The File and Misc menus are the ones after which item counts must show.
    openMenu("mnuPlay");
    EXPECT_EQ(heading.text(), "Durations");
    for (const char* menuName : {"mnuFile", "mnuMisc"}) {
        openMenu("mnuPlay");
        openMenu(menuName);
        EXPECT_EQ(heading.text(), "Items Entered") << menuName;
        EXPECT_EQ(TrackValue(1), count);
    }
}

TEST_F(OpenedPieceTest, OpeningAnyCommandMenuLetsTheFieldsBeCheckedAgain)
{
    auto* screen = program.Window().EntryArea()->findChild<EntryScreen*>();
    ASSERT_NE(screen, nullptr);
    EntryPresenter& entry = screen->Presenter();
    for (const char* menuName : {"mnuFile", "mnuEdit", "mnuPlay", "mnuMisc"}) {
        // Leaving entry mode turns validation off, so this is repeated for each menu. The
        // assertion after it makes sure the flag was really set before the menu is expected to
        // clear it.
        entry.LeaveEntryMode();
        ASSERT_TRUE(entry.State().suppressValidation);
        sorvanta::testing::ModalScript noDialogExpected;
        QMenu* menu = program.Window().Menu(menuName);
        menu->popup(program.Window().mapToGlobal(QPoint(0, 0)));
        menu->hide();
        EXPECT_FALSE(entry.State().suppressValidation) << menuName;
    }
}

// Edit, Apply Staccato over bars 1-2 of track 2, then Edit, Reverse Staccato
// over the same bars: the track file is as it was, up to its end marker.
TEST_F(OpenedPieceTest, StaccatoAndItsReverseFromTheEditMenu)
{
    const fs::path track2 = pieceDirectory / "PRELUD02";
    const auto toEnd = [&] {
        const std::string bytes = sorvanta::testing::FileBytes(track2);
        // Keeps everything through the first END record, which is 27 bytes long. With 18 items END
        // starts at byte 486 and 513 bytes are compared; bytes after it may differ once the file
        // has grown and shrunk.
        return bytes.substr(0, bytes.find("END") + 27);
    };
    const std::string before = toEnd();
    if (auto* exit = program.Window().findChild<QPushButton*>("btnExitTDWfrm"); exit && exit->isVisible())
        exit->click();
    // Shared by both dialogs, which use the same names for their bar boxes and OK button.
    // Selecting all first makes the typed bar replace whatever the box already holds.
    const auto typeBars = [](QDialog& dialog) {
        for (const auto& [name, text] : {std::pair{"txtFrom", "1"}, std::pair{"txtTo", "2"}}) {
            QLineEdit& box = Child<QLineEdit>(dialog, name);
            box.setFocus();
            box.selectAll();
            QTest::keyClicks(&box, text);
        }
        QTest::mouseClick(&Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    };
    QString caption;
    {
        sorvanta::testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& dialog) {
            QTest::mouseClick(&Child<QCheckBox>(dialog, "chkTrack(2)"), Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnSelTrkOK"), Qt::LeftButton);
        });
        script.Then<QDialog>([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            typeBars(dialog);
        });
        program.Window().MenuAction("mnuEdtStaccato")->trigger();
    }
    EXPECT_EQ(caption, "Apply Staccato");
    // The selection has one character per track, so "010" means that track 2 alone is chosen among
    // the first three.
    ASSERT_EQ(program.CurrentSession().trackSelection.substr(0, 3), "010");
    // Without a change here, the comparison after the reverse would pass even if neither command
    // did anything.
    ASSERT_NE(toEnd(), before);
    // itemCount is indexed by the track number itself. Staccato adds 7 items to the 18 of track 2,
    // and the reverse has to take out exactly those.
    EXPECT_EQ(program.CurrentSession().piece.itemCount[2], 18 + 7);
    QString warning;
    {
        sorvanta::testing::ModalScript script;
        // Only OK is pressed this time, since the tick on track 2 is kept from the first
        // selection; clicking the box again would clear it.
        script.Then<QDialog>([&](QDialog& dialog) {
            QTest::mouseClick(&Child<QPushButton>(dialog, "btnSelTrkOK"), Qt::LeftButton);
        });
        // Reverse Staccato puts a warning between the track selection and the bar range, so this
        // step has to stand second in the script.
        script.Then<QMessageBox>([&](QMessageBox& box) {
            warning = box.windowTitle();
            box.accept();
        });
        script.Then<QDialog>([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            typeBars(dialog);
        });
        program.Window().MenuAction("mnuEdtReverseStac")->trigger();
    }
    EXPECT_EQ(warning, "Reverse Staccato");
    EXPECT_EQ(caption, "Reverse Staccato");
    EXPECT_EQ(toEnd(), before);
    EXPECT_EQ(program.CurrentSession().piece.itemCount[2], 18);
}

}  // namespace
}  // namespace sorvanta::ui
