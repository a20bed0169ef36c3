#include <QAction>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TypedPieceProgram.h"
#include "ui/PianoRollDock.h"
#include "ui/PianoRollView.h"

namespace sorvanta::ui {
namespace {

class PianoRollDockTest : public TypedPieceProgram {
protected:
    PianoRollView& ShowRoll()
    {
        QAction* toggle = program.Window().MenuAction("mnuViewPianoRoll");
        EXPECT_NE(toggle, nullptr);
        if (toggle && !program.PianoRoll().isVisible())
            toggle->trigger();
        QCoreApplication::processEvents();
        return program.PianoRoll().Roll();
    }
    // Brings a note into sight and answers where it is drawn.
    QPoint OnScreen(PianoRollView& roll, int track, int item)
    {
        for (const RollNote& note : roll.Model().Notes(track)) {
            if (note.item == item) {
                const int y = roll.NoteRect(note).center().y();
                roll.verticalScrollBar()->setValue(roll.verticalScrollBar()->value() + y - roll.viewport()->height() / 2);
                return roll.NoteRect(note).center();
            }
        }
        ADD_FAILURE() << "no note " << item << " on track " << track;
        return {};
    }
    void Press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
};

TEST_F(PianoRollDockTest, ViewMenuShowsThePieceAndAClickOpensTheNote)
{
    PianoRollView& roll = ShowRoll();
    EXPECT_TRUE(program.PianoRoll().isVisible());
    EXPECT_EQ(program.PianoRoll().windowTitle(), "Piano Roll");
    EXPECT_EQ(roll.Model().Notes(2).size(), 10u);
    EXPECT_EQ(roll.Model().Notes(3).size(), 3u);
    EXPECT_NE(program.PianoRoll().findChild<QLabel*>("lblRollTrackName(2)"), nullptr) << "the legend";
    EXPECT_EQ(program.PianoRoll().findChild<QLabel*>("lblRollTrackName(1)"), nullptr) << "track 1 has no notes";

    QTest::mouseClick(roll.viewport(), Qt::LeftButton, {}, OnScreen(roll, 2, 9));
    EXPECT_EQ(Field("txtTrack").text(), "2");
    EXPECT_EQ(Field("txtItem").text(), "9");
    EXPECT_EQ(Field("txtNote").text(), "C");
    ASSERT_TRUE(roll.Model().Cursor().note.has_value()) << "the chosen note is outlined";
    EXPECT_EQ(roll.Model().Cursor().note->item, 9);
}

TEST_F(PianoRollDockTest, FollowsTheEntryScreenAndShowsAnAcceptedItem)
{
    PianoRollView& roll = ShowRoll();
    QTest::mouseClick(roll.viewport(), Qt::LeftButton, {}, OnScreen(roll, 2, 10));
    program.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
    ASSERT_EQ(QApplication::focusWidget(), &Field("txtBar"));
    ASSERT_EQ(Field("txtBar").text(), "3");
    // Up to the item field, one item further (the place after the last), and the eighth that was missing.
    Press(Qt::Key_Up);
    QTest::keyClicks(QApplication::focusWidget(), "11");
    Press(Qt::Key_Return);
    EXPECT_FALSE(roll.Model().Cursor().note.has_value()) << "after the last item";
    EXPECT_EQ(roll.Model().Cursor().tick, 5520);
    for (const char* text : {"3", "c", "4", "e"}) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        Press(Qt::Key_Return);
    }
    Press(Qt::Key_Return);  // adjustment
    QTest::keyClicks(QApplication::focusWidget(), "64");
    Press(Qt::Key_F12);
    ASSERT_EQ(program.CurrentSession().piece.itemCount[2], 11);
    ASSERT_EQ(roll.Model().Notes(2).size(), 11u);
    EXPECT_EQ(roll.Model().Notes(2).back(), (RollNote{2, 11, 60, 5520, 240, 64}));
    EXPECT_EQ(roll.Model().Cursor().tick, 5760) << "ready for item 12";

    // Undo tells the views of the piece; the roll draws the track without the note.
    Press(Qt::Key_Escape);
    program.Window().MenuAction("mnuEdtUndo")->trigger();
    ASSERT_EQ(program.CurrentSession().piece.itemCount[2], 10);
    EXPECT_EQ(roll.Model().Notes(2).size(), 10u);
}

}  // namespace
}  // namespace sorvanta::ui
