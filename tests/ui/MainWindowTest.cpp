/*
 * Tests the main window on its own, without a session or a piece behind it. The expected menus
 * stand in one table, which is used both to check order, captions and help contexts and to check
 * that items stay disabled until a command is bound. The remaining tests install callbacks or set
 * values through the window's methods and then read the widgets back by object name. The track
 * column gets the closest look: its values are drawn later than they are set, and screen readers
 * must be told the same as the eye. The last tests cover how a window is scaled and placed for a
 * screen.
 */
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/MainWindow.h"
#include "ui/TrackColumn.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {
namespace {

// One expected menu entry. Rows of the same menu must stand in display order, because the test
// takes the menu's actions off one by one as it goes down the table.
struct MenuItemRow {
    const char* menu;
    const char* objectName;
    const char* caption;
    int helpContext;
};

// The menu bar as the user sees it, item by item in menu order; "-" is a
// separator, and the recent-file entries have no caption until they are used.
const MenuItemRow menuRows[] = {
    {"mnuFile", "mnuFilNew", "&New...", 11},
    {"mnuFile", "mnuFilOpen", "&Open...", 11},
    {"mnuFile", "mnuFilRecalc", "&Recalc...", 11},
    {"mnuFile", "mnuFilDelete", "&Delete", 11},
    {"mnuFile", "mnuFilSave", "&Save", 11},
    {"mnuFile", "mnuFilMid", "&Make .MID file...", 11},
    {"mnuFile", "mnuFilLine", "-", 11},
    {"mnuFile", "mnuFilExit", "E&xit", 11},
    {"mnuFile", "mnuFileArray(0)", "-", 11},
    {"mnuFile", "mnuFileArray(1)", "", 11},
    {"mnuFile", "mnuFileArray(2)", "", 11},
    {"mnuFile", "mnuFileArray(3)", "", 11},
    {"mnuFile", "mnuFileArray(4)", "", 11},
    {"mnuEdit", "mnuEdtUndo", "Und&o", 12},
    {"mnuEdit", "mnuEdtRedo", "Redo", 12},
    {"mnuEdit", "mnuEdtUndoLine", "-", 12},
    {"mnuEdit", "mnuEdtNotes", "Add/Edit/Scan &Notes...", 13},
    {"mnuEdit", "mnuEdtDynamics", "Edit &Dynamics...", 14},
    {"mnuEdit", "mnuEdtRandom", "R&andomize a Passage...", 41},
    {"mnuEdit", "mnuEdtParameters", "Revise &Parameters...", 21},
    {"mnuEdit", "mnuEdtCopy", "&Copy a Section...", 16},
    {"mnuEdit", "mnuEdtVertical", "&Vertical Copy...", 20},
    {"mnuEdit", "mnuEdtAdjustment", "Set &Up Rests for a Series of Tempos...", 36},
    {"mnuEdit", "mnuEdtTempos", "Set Up a Series of &Tempos...", 15},
    {"mnuEdit", "mnuEdtStaccato", "Apply &Staccato...", 19},
    {"mnuEdit", "mnuEdtReverseStac", "&Reverse Staccato...", 19},
    {"mnuEdit", "mnuEdtTwoNote", "Set up a &2 Note Pattern...", 42},
    {"mnuEdit", "mnuEdtRests", "S&et a Track to Rests...", 38},
    {"mnuEdit", "mnuEdtDelete", "Delete by &Bar...", 40},
    {"mnuEdit", "mnuEdtRenumber", "Renu&mber Bars", 43},
    {"mnuPlay", "mnuPlayMid", "&Play .Mid File", 22},
    {"mnuPlay", "mnuPlyModMid", "Make (&Modified) .MID File", 22},
    {"mnuPlay", "mnuPlayAuxiliary", "Run &Auxiliary Program", 22},
    {"mnuPlay", "mnuPlyMusic1", "&Check Tracks for Balance", 22},
    {"mnuPlay", "mnuPlyImbalance", "Locate &Imbalance", 22},
    {"mnuPlay", "mnuPlyBalance", "&Balance Tracks...", 22},
    {"mnuPlay", "mnuPlySuppress", "&Suppress...", 22},
    {"mnuPlay", "mnuPlyReinstate", "&Reinstate...", 22},
    {"mnuPlay", "mnuPlayStopLine", "-", 22},
    {"mnuPlay", "mnuPlayStop", "S&top", 22},
    {"mnuMisc", "mnuMisParameters", "&Set Parameters...", 25},
    {"mnuMisc", "mnuMisDirectory", "Change &Directory...", 26},
    {"mnuMisc", "mnuMiscSelectPlayer", "Select Default &Player", 37},
    {"mnuMisc", "mnuMiscAuxiliary", "Select &Auxiliary Program", 34},
    {"mnuMisc", "mnuMiscMidiMapper", "Select &Output...", 33},
    {"mnuMisc", "mnuMiscConvert", "&Convert Tidewell Player files to Sorvanta", 35},
    {"mnuHelp", "mnuHelpOverview", "&Overview", 0},
    {"mnuHelp", "mnuHelpContents", "&Contents", 0},
    {"mnuHelp", "mnuHelpUsingHelp", "&Using Help", 0},
    {"mnuHelp", "mnuHelpDummy", "-", 0},
    {"mnuHelp", "mnuHelpAbout", "&About Sorvanta", 0},
};

TEST(MainWindowMenus, BarHoldsTheSixMenusInOrder)
{
    MainWindow window;
    QStringList captions;
    for (QAction* action : window.menuBar()->actions())
        captions << action->text();
    // View is part of the bar but has no rows in the table above, so this is where its place is
    // checked.
    EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "&Play", "&Miscellaneous", "&View", "&Help"}));
    EXPECT_EQ(window.objectName(), "frmTDW");
}

TEST(MainWindowMenus, EveryItemHasItsCaptionContextAndPlace)
{
    MainWindow window;
    // Holds the actions not yet matched, menu by menu. Each row takes the first one left, so a
    // missing, extra or swapped item shows up as a mismatch at its row, and anything left at the
    // end is an item the table lacks.
    std::map<QString, QList<QAction*>> remaining;
    for (const char* menu : {"mnuFile", "mnuEdit", "mnuPlay", "mnuMisc", "mnuHelp"}) {
        ASSERT_NE(window.Menu(menu), nullptr) << menu;
        remaining[menu] = window.Menu(menu)->actions();
    }
    for (const MenuItemRow& row : menuRows) {
        SCOPED_TRACE(row.objectName);
        // This must be a reference: takeFirst has to shorten the list in the map, or each row
        // would be compared with the menu's first item.
        QList<QAction*>& actions = remaining[row.menu];
        ASSERT_FALSE(actions.isEmpty());
        QAction* action = actions.takeFirst();
        EXPECT_EQ(action->objectName(), row.objectName);
        const bool separator = QString(row.caption) == "-";
        EXPECT_EQ(action->isSeparator(), separator);
        // A dash in the table only marks a separator; the action's own text is not compared with
        // it.
        if (!separator) {
            EXPECT_EQ(action->text(), row.caption);
        }
        // An unset property also reads as 0, so for the Help items this accepts either no context
        // or an explicit 0.
        EXPECT_EQ(action->property("helpContext").toInt(), row.helpContext);
    }
    for (const auto& [menu, left] : remaining)
        EXPECT_TRUE(left.isEmpty()) << menu.toStdString() << " has items beyond the table";
}

TEST(MainWindowMenus, ItemsAreDisabledUntilACommandIsBound)
{
    MainWindow window;
    for (const MenuItemRow& row : menuRows) {
        QAction* action = window.MenuAction(row.objectName);
        ASSERT_NE(action, nullptr) << row.objectName;
        // Separators are left out because their enabled state means nothing to the user.
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->isEnabled()) << row.objectName;
        }
    }

    int saves = 0;
    // Binding a handler is what enables an item, and it must enable that item alone: Open stays
    // disabled below.
    window.BindCommand("mnuFilSave", [&] { ++saves; });
    QAction* save = window.MenuAction("mnuFilSave");
    EXPECT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(window.MenuAction("mnuFilOpen")->isEnabled());
}

TEST(MainWindowMenus, StandardCommandsCarryTheDesktopsShortcuts)
{
    MainWindow window;
    const std::pair<const char*, QKeySequence::StandardKey> bound[] = {
        {"mnuFilNew", QKeySequence::New},   {"mnuFilOpen", QKeySequence::Open},
        {"mnuFilSave", QKeySequence::Save}, {"mnuFilExit", QKeySequence::Quit},
        {"mnuEdtUndo", QKeySequence::Undo}, {"mnuEdtRedo", QKeySequence::Redo},
        {"mnuHelpContents", QKeySequence::HelpContents},
    };
    for (const auto& [name, key] : bound) {
        SCOPED_TRACE(name);
        QAction* action = window.MenuAction(name);
        ASSERT_NE(action, nullptr);
        // The platform may list no keys for a standard command, and then the loop below checks
        // nothing. This line still demands a shortcut.
        EXPECT_FALSE(action->shortcut().isEmpty());
        // A desktop can give several keys for one command, and the action must accept each of
        // them, not just the first.
        for (const QKeySequence& desktopKey : QKeySequence::keyBindings(key))
            EXPECT_TRUE(action->shortcuts().contains(desktopKey)) << desktopKey.toString().toStdString();
    }
    // These keys are fixed and have to be there whatever the desktop's own list contains.
    EXPECT_EQ(window.MenuAction("mnuFilSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(window.MenuAction("mnuFilExit")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    EXPECT_TRUE(window.MenuAction("mnuEdtRedo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_TRUE(window.MenuAction("mnuFilRecalc")->shortcut().isEmpty());
}

TEST(MainWindowMenus, OpeningAMenuReportsItsName)
{
    MainWindow window;
    window.show();
    QStringList opened;
    // The handler is installed before any menu opens, as it hears only of openings after that.
    window.OnMenuOpening([&](const QString& name) { opened << name; });
    for (const char* name : {"mnuPlay", "mnuFile"}) {
        QMenu* menu = window.Menu(name);
        // popup returns at once, unlike exec, so the menu can be hidden on the next line and the
        // next one opened.
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        menu->hide();
    }
    EXPECT_EQ(opened, (QStringList{"mnuPlay", "mnuFile"}));
}

TEST(MainWindowMenus, EntryModeDisablesAllMenusButHelpAndView)
{
    MainWindow window;
    // False is the state for typing on the entry screen, when a menu command could disturb the
    // entry in progress.
    window.SetCommandMenusEnabled(false);
    for (const char* name : {"mnuFile", "mnuEdit", "mnuPlay", "mnuMisc"})
        EXPECT_FALSE(window.Menu(name)->menuAction()->isEnabled()) << name;
    EXPECT_TRUE(window.Menu("mnuHelp")->menuAction()->isEnabled());
    EXPECT_TRUE(window.Menu("mnuView")->menuAction()->isEnabled()) << "the views can be switched while typing";
    window.SetCommandMenusEnabled(true);
    EXPECT_TRUE(window.Menu("mnuPlay")->menuAction()->isEnabled());
}

TEST(MainWindowRecentFiles, EntriesFollowTheListAndReportTheirNumber)
{
    MainWindow window;
    QAction* separator = window.MenuAction("mnuFileArray(0)");
    // Without recent files the separator would divide nothing, so it is hidden until the list has
    // entries.
    EXPECT_FALSE(separator->isVisible());

    window.SetRecentFiles({"/music/ROCK&ROLL.PCR/ROCK&ROLL.PCR", "/music/B.PCR/B.PCR"});
    EXPECT_TRUE(separator->isVisible());
    // Qt reads a single & in a menu text as the mark of a shortcut letter, so the one in the path
    // has to be doubled to be shown.
    EXPECT_EQ(window.MenuAction("mnuFileArray(1)")->text(), "/music/ROCK&&ROLL.PCR/ROCK&&ROLL.PCR");
    EXPECT_TRUE(window.MenuAction("mnuFileArray(2)")->isVisible());
    // Two files fill entries 1 and 2; the entries after them stay hidden.
    EXPECT_FALSE(window.MenuAction("mnuFileArray(3)")->isVisible());

    EXPECT_FALSE(window.MenuAction("mnuFileArray(1)")->isEnabled()) << "nothing opens it yet";
    int chosen = 0;
    // Setting the handler enables the entries already listed, so the list and the handler may come
    // in this order. The handler gets the entry's number counted from 1, the same as in its object
    // name: entry 2 reports 2.
    window.OnRecentFileChosen([&](int entry) { chosen = entry; });
    EXPECT_TRUE(window.MenuAction("mnuFileArray(2)")->isEnabled());
    window.MenuAction("mnuFileArray(2)")->trigger();
    EXPECT_EQ(chosen, 2);

    // An emptied list has to hide the entries again along with the separator.
    window.SetRecentFiles({});
    EXPECT_FALSE(separator->isVisible());
    EXPECT_FALSE(window.MenuAction("mnuFileArray(1)")->isVisible());
}

TEST(MainWindowClose, TheCloseHandlerCanKeepTheWindowOpen)
{
    MainWindow window;
    window.show();
    // The handler captures this by reference, so changing it below alters the answer to the second
    // close without installing a new handler.
    bool allow = false;
    int asked = 0;
    window.OnCloseRequested([&] {
        ++asked;
        return allow;
    });
    // close returns false when the close event is refused, and the window then stays visible.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    allow = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // One question for each attempt, the refused and the granted one.
    EXPECT_EQ(asked, 2);
}

TEST(MainWindowClose, ApprovedCloseDoesNotAskAgain)
{
    MainWindow window;
    window.show();
    int asked = 0;
    window.OnCloseRequested([&] {
        ++asked;
        // The handler would refuse, so the window can disappear only if CloseApproved goes round
        // it.
        return false;
    });
    window.CloseApproved();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(asked, 0);
}

TEST(MainWindowLayout, NamedElementsExist)
{
    MainWindow window;
    for (const char* name : {"lblTitle", "pnlComment1", "pnlComment2", "Label3", "lblTimeElapsed"})
        EXPECT_NE(window.findChild<QLabel*>(name), nullptr) << name;
    for (int i = 0; i < 16; ++i) {
        auto* number = window.findChild<QLabel*>(QString("lblTrkNum(%1)").arg(i));
        ASSERT_NE(number, nullptr);
        // The names count from 0 and the shown numbers from 1: lblTrkNum(0) shows 1 and
        // lblTrkNum(15) shows 16.
        EXPECT_EQ(number->text(), QString::number(i + 1));
        EXPECT_NE(window.findChild<QLabel*>(QString("lblTrkDat(%1)").arg(i)), nullptr);
    }
    EXPECT_EQ(window.findChild<QLabel*>("Label3")->text(), "Items Entered");
}

TEST(TrackColumnDrawing, ManyUpdatesEndWithTheLastValueDrawn)
{
    MainWindow window;
    window.show();
    // Index 2 in the name is track 3, the number the calls below use.
    QLabel* track3 = window.findChild<QLabel*>("lblTrkDat(2)");
    for (int item = 1; item <= 20000; ++item)
        window.Tracks().SetValue(3, std::to_string(item));
    // Value gives the latest value at once, while the label may lag until events are processed.
    // That lets a long run of updates be drawn once instead of 20000 times.
    EXPECT_EQ(window.Tracks().Value(3), "20000");
    QCoreApplication::processEvents();
    EXPECT_EQ(track3->text(), "20000");

    window.Tracks().SetValue(17, "x");  // beyond the column: ignored
    // Tracks run from 1 to 16, so 0 and 17 are the first numbers outside on either side.
    window.Tracks().SetValue(0, "x");
    EXPECT_EQ(window.Tracks().Value(17), "");
}

TEST(Accessibility, TheTrackColumnIsATableOfNamedCells)
{
    MainWindow window;
    TrackColumn& column = window.Tracks();
    column.SetValue(2, "56");
    column.SetValue(3, "1");
    // Draws the pending values now, so the accessible cells can be read without running the event
    // loop.
    column.Flush();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&column);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 16);
    EXPECT_EQ(cells->columnCount(), 1);
    EXPECT_EQ(cells->columnDescription(0), "Items Entered");
    ASSERT_NE(cells->cellAt(1, 0), nullptr);
    // Table rows count from 0, so row 1 is track 2. The name puts track, value and unit together,
    // since a screen reader user does not see the column heading beside the value.
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), "Track 2: 56 items");
    // A value of 1 takes the singular.
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), "Track 3: 1 item");
    EXPECT_EQ(cells->cellAt(3, 0)->text(QAccessible::Name), "Track 4");  // nothing shown yet
    // Row 16 would be a seventeenth track; a row past the end gives null and not an empty cell.
    EXPECT_EQ(cells->cellAt(16, 0), nullptr);
    QAccessibleTableCellInterface* cell = cells->cellAt(1, 0)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 1);
    // The header of a cell is its track number label, which links the value to its row for a
    // screen reader.
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->rowHeaderCells().front()->text(QAccessible::Name), "2");

    // The heading also decides the unit in the cell names: under Durations the same cell speaks of
    // ticks instead of items.
    column.SetHeading("Durations");
    column.SetValue(2, "1920");
    column.Flush();
    EXPECT_EQ(cells->columnDescription(0), "Durations");
    EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), "Track 2: 1920 ticks");
}

TEST(TrackColumnMarks, ASuppressedTrackIsMarkedInItsRowAndToScreenReaders)
{
    MainWindow window;
    window.show();
    TrackColumn& column = window.Tracks();
    column.SetValue(5, "12");
    column.Flush();
    // The mark label exists before the track is suppressed and is merely empty, so the pointer can
    // be kept and read again after each change.
    QLabel* mark = column.MarkLabel(5);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->objectName(), "lblTrkMark(4)");
    EXPECT_EQ(mark->text(), "");

    // No Flush follows: unlike a value, the suppressed state has to show at once.
    column.SetSuppressed(5, true);
    EXPECT_EQ(mark->text(), "silent");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(column.NumberLabel(5)->isEnabled()) << "the track number is drawn greyed";
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(column.ValueLabel(5));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "Track 5 (silent): 12 items");
    EXPECT_EQ(column.MarkLabel(6)->text(), "") << "only the suppressed row";

    column.SetSuppressed(5, false);
    EXPECT_EQ(mark->text(), "");
    EXPECT_TRUE(column.NumberLabel(5)->isEnabled());
    // The same interface is asked again, so its name has to follow the track's current state and
    // not the one it had when first queried.
    EXPECT_EQ(cell->text(QAccessible::Name), "Track 5: 12 items");
}

TEST(WindowPlacementTest, AScaledWindowLargerThanTheScreenIsFittedAndCentred)
{
    const ScreenSize screen{1024, 768};
    const FormPlacement fitted = FitOnScreen(PlaceForm({0, 0, 820, 600}, 0, 0, screen), screen);
    // At a ratio of 1.6 the form would be 820 x 1.6 = 1312 wide and 960 high. Width overshoots
    // 1024 by more than height overshoots 768, so width decides, and the ratio drops to about
    // 1.249.
    EXPECT_DOUBLE_EQ(fitted.ratio, 1.6 * 1024.0 / 1312.0);
    // The height becomes 600 x 1.249, or 749, which leaves 19 pixels of the 768; the top at 10
    // centres it. The width fills the screen, so the left edge is 0.
    EXPECT_EQ(fitted.geometry, (FormGeometry{0, 10, 1024, 749}));

    const FormPlacement small = PlaceForm({0, 0, 300, 200}, 0, 0, screen);
    // A placement that already fits must come back unchanged, with neither its ratio nor its
    // position touched.
    EXPECT_EQ(FitOnScreen(small, screen), small);
}

TEST(WindowPlacementTest, ScalingGrowsTheFontWithTheWindow)
{
    MainWindow window;
    // Read before scaling, as the base for both comparisons below.
    const qreal designPoints = window.font().pointSizeF();
    ApplyPlacement(window, FormPlacement{false, FormGeometry{10, 20, 600, 400}, 1.25});
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), designPoints * 1.25);
    // The geometry is taken as final: the ratio enlarges the font and is not applied to the size
    // again.
    EXPECT_EQ(window.size(), QSize(600, 400));
    EXPECT_EQ(window.pos(), QPoint(10, 20));

    // A second window is used because the first one's font is already scaled. At ratio 1.0 its
    // font must keep the design size, even though the placement asks for a maximized window.
    MainWindow atDesignWidth;
    ApplyPlacement(atDesignWidth, FormPlacement{true, FormGeometry{0, 0, 820, 600}, 1.0});
    EXPECT_TRUE(atDesignWidth.windowState() & Qt::WindowMaximized);
    EXPECT_DOUBLE_EQ(atDesignWidth.font().pointSizeF(), designPoints);
}

}  // namespace
}  // namespace sorvanta::ui
