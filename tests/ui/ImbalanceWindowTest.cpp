/*
 * Follows a piece whose track 2 lacks an eighth from the Locate Imbalance command to its repair.
 * The first test goes from the list to the entry screen by a double-click, types the missing item
 * and expects the open list to update itself. The second mends the track file on disk and runs the
 * command again, which must then report the balance in a message and close the list. Both rely on
 * the fixture having the faulty piece open.
 */
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "TypedPieceProgram.h"
#include "support/TypedPiece.h"
#include "ui/ImbalanceWindow.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;

using ImbalanceWindowTest = TypedPieceProgram;

TEST_F(ImbalanceWindowTest, ListsTheBarAndADoubleClickOpensItOnTheEntryScreen)
{
    QAction* locate = program.Window().MenuAction("mnuPlyImbalance");
    ASSERT_TRUE(locate->isEnabled());
    EXPECT_EQ(locate->text(), "Locate &Imbalance");
    locate->trigger();
    auto* window = program.Window().findChild<ImbalanceWindow*>("frmImbalance");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Locate Imbalance");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QListWidget* list = window->List();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Track 2, bar 3: short by 1 e (240 ticks)");

    // The item's rectangle is in viewport coordinates, so the clicks below are sent to the
    // viewport and not to the list widget.
    const QRect row = list->visualItemRect(list->item(0));
    window->activateWindow();
    // A double-click as the system delivers it: a click, then a second press reported as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(Field("txtTrack").text(), "2");
    // The row names only the track and bar; the entry screen has to work out that bar 3 is reached
    // at item 6.
    EXPECT_EQ(Field("txtItem").text(), "6");
    EXPECT_EQ(Field("txtBar").text(), "3");
    EXPECT_EQ(Field("txtNote").text(), "D");
    EXPECT_EQ(Field("txtDur").text(), "q3");
    EXPECT_TRUE(Field("txtTrack").isEnabled()) << "the entry screen is in entry mode";
    EXPECT_EQ(program.Window().focusWidget(), &Field("txtBar"));

    // Mending the bar on the entry screen empties the list as it goes:
    // the missing eighth typed after the last item.
    // The list stays open beside the window; the user clicks back into it
    // (the test platform has no window manager to hand the keys over).
    QApplication::setActiveWindow(&program.Window());
    ASSERT_EQ(QApplication::focusWidget(), &Field("txtBar"));
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    // Up goes back from the bar to the item number, where 11 is one past the last of the track's
    // ten items, so the typing appends instead of overwriting.
    press(Qt::Key_Up);
    QTest::keyClicks(QApplication::focusWidget(), "11");
    press(Qt::Key_Return);
    for (const char* text : {"3", "c", "4", "e"}) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        press(Qt::Key_Return);
    }
    // Passes over one field unchanged, so that the 64 lands in the field after it.
    press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "64");
    press(Qt::Key_F12);
    ASSERT_EQ(program.CurrentSession().piece.itemCount[2], 11);
    ASSERT_EQ(list->count(), 1);
    // The list pointer from before the mend is still in use: the same widget is refilled, without
    // running the command again.
    EXPECT_EQ(list->item(0)->text(), "Every bar is in balance");
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled) << "nothing to open";
}

TEST_F(ImbalanceWindowTest, AMendedPieceSaysEveryBarIsInBalanceAndTheListGoes)
{
    program.Window().MenuAction("mnuPlyImbalance")->trigger();
    auto* window = program.Window().findChild<ImbalanceWindow*>("frmImbalance");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // The file is changed behind the program's back, so the second run of the command can see the
    // mend only by reading the track from disk.
    sorvanta::testing::WriteBytes(
        std::filesystem::path(program.CurrentSession().pieceDirectory) / "ETUDE02",
        [] {
            std::string bytes;
            const auto tracks = sorvanta::testing::PieceMissingAnEighth();
            for (const auto& item : tracks.at(2)) {
                bytes += sorvanta::testing::TrackRecordBytes(item.note, item.octave, item.noteValue, item.dynamics,
                                                             item.bar);
            }
            // The new eighth goes after the existing records and before the end record, which has
            // to stay last.
            return bytes + sorvanta::testing::TrackRecordBytes("C", "4", "e", "64", "3") +
                   sorvanta::testing::EndRecordBytes();
        }());
    QString said;
    {
        sorvanta::testing::ModalScript script;
        // Registered before the trigger, since the message box holds up the trigger until it is
        // accepted.
        script.Then<QMessageBox>([&](QMessageBox& box) {
            said = box.text();
            box.accept();
        });
        program.Window().MenuAction("mnuPlyImbalance")->trigger();
    }
    EXPECT_EQ(said, "Every bar is in balance");
    // This is the list opened by the first run; with nothing left to locate it must not stay on
    // screen.
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace sorvanta::ui
