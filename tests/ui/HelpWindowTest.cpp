/*
 * Checks the help from the menu table through to the page on screen. A help context number is the
 * link: a menu item carries it, the help file has an anchor of that name, and the viewer reports
 * it as its current fragment. One test compares the table with the file directly; the others run
 * the program, open help by F1 or the Help menu, and read the widgets found by object name. Where
 * a modal dialog is involved, its script has to be set up before the command is triggered, because
 * the trigger does not return until the dialog closes.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "ui/HelpMenu.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/MenuDefinitions.h"
#include "ui/QtPlatform.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;

// Climbs two levels from the test data directory: /src/tests/data leads to /src/data/sorvanta.hlp.
// A trailing slash on the macro would use up one of the two steps.
fs::path SourceHelpFile()
{
    return fs::path(SORVANTA_TEST_DATA).parent_path().parent_path() / "data" / "sorvanta.hlp";
}

// Collects the anchors whose name is digits only, so <a name="35"> gives 35 and a worded anchor is
// passed over. Repeated anchors fold into one, and a file that cannot be opened gives an empty
// set, which makes each context lookup fail.
std::set<int> AnchorsOf(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The regex iterator keeps positions in this string and a pointer to the pattern, so both need
    // names that outlive the loop; a temporary would leave it dangling.
    const std::string html = text.str();
    std::set<int> anchors;
    const std::regex anchor("<a name=\"([0-9]+)\">");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), anchor); it != std::sregex_iterator(); ++it) {
        anchors.insert(std::stoi((*it)[1]));
    }
    return anchors;
}

TEST(HelpFile, EveryHelpContextOfTheMenusHasItsTopic)
{
    const std::set<int> anchors = AnchorsOf(SourceHelpFile());
    int contexts = 0;
    for (const MenuDefinition& menu : MainMenus()) {
        // A menu title has a context of its own, so it is checked along with its items.
        std::vector<int> used{menu.helpContext};
        for (const MenuItemDefinition& item : menu.items) {
            used.push_back(item.helpContext);
        }
        for (const int context : used) {
            if (context == 0) {
                continue;  // the Help menu's own items open the contents
            }
            ++contexts;
            EXPECT_TRUE(anchors.count(context)) << menu.objectName << ": no topic for help context " << context;
        }
    }
    // Guards against a pass on an empty table. Uses are counted, not distinct numbers, so items
    // sharing a topic count separately.
    EXPECT_GE(contexts, 40);
}

class HelpWindowTest : public ProgramFixture {
protected:
    // Asks again on each call instead of keeping a pointer, so a test sees the viewer as it is
    // after its latest command.
    HelpWindow* Viewer() { return program.Help().Viewer(); }
};

TEST_F(HelpWindowTest, F1OnAHighlightedMenuItemOpensItsTopic)
{
    QMenu* misc = program.Window().Menu("mnuMisc");
    misc->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(misc));
    // The item is highlighted but not triggered. F1 goes to the popup, which holds the keyboard
    // while it is open, and must use the highlighted item's context.
    misc->setActiveAction(program.Window().MenuAction("mnuMiscConvert"));
    QTest::keyClick(misc, Qt::Key_F1);

    ASSERT_NE(Viewer(), nullptr);
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_EQ(Viewer()->CurrentFragment(), "35");
    EXPECT_FALSE(misc->isVisible()) << "the menu closes for the topic";
    auto* text = Viewer()->findChild<QTextBrowser*>("txtHelp");
    EXPECT_TRUE(text->toPlainText().contains("Convert Tidewell Player files to Sorvanta"));

    // On the window itself, outside the entry screen, F1 gives the contents.
    QTest::keyClick(&program.Window(), Qt::Key_F1);
    // An empty fragment stands for the contents page; the viewer must drop the earlier 35.
    EXPECT_EQ(Viewer()->CurrentFragment(), "");
}

TEST_F(HelpWindowTest, F1InADialogOpensTheTopicOfItsCommand)
{
    // Set only inside the script, so a dialog that never appears fails the test.
    bool shown = false;
    sorvanta::testing::ModalScript script;
    script.Then<QDialog>([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmMisc");
        QTest::keyClick(&dialog, Qt::Key_F1);
        // The viewer is looked for below the dialog itself: a modal dialog blocks input to the
        // program's other windows but not to its own children.
        auto* inDialog = dialog.findChild<HelpWindow*>();
        ASSERT_NE(inDialog, nullptr);
        shown = inDialog->isVisible();
        EXPECT_EQ(inDialog->CurrentFragment(), "25");
        inDialog->close();
        // Ends the dialog so that the trigger below can return.
        dialog.reject();
    });
    program.Window().MenuAction("mnuMisParameters")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(HelpWindowTest, ContentsSearchAndUsingHelpAndTheViewerClosesWithTheProgram)
{
    program.Window().MenuAction("mnuHelpContents")->trigger();
    ASSERT_NE(Viewer(), nullptr);
    auto* text = Viewer()->findChild<QTextBrowser*>("txtHelp");
    EXPECT_TRUE(text->toPlainText().startsWith("Sorvanta Help"));

    auto* search = Viewer()->findChild<QLineEdit*>("txtSearch");
    search->setText("aplaymidi");
    QTest::keyClick(search, Qt::Key_Return);
    // A hit is shown as the selection in the page, so the selected text proves both that it was
    // found and where the cursor went.
    EXPECT_EQ(text->textCursor().selectedText(), "aplaymidi");
    search->setText("no such words anywhere");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Viewer()->findChild<QLabel*>("lblSearchResult")->text(),
              "\"no such words anywhere\" is not in the help file.");

    program.Window().MenuAction("mnuHelpUsingHelp")->trigger();
    EXPECT_TRUE(text->toPlainText().startsWith("Using Help"));

    program.Window().MenuAction("mnuFilExit")->trigger();
    // The viewer is closed, not destroyed, so its visibility can still be asked for.
    EXPECT_FALSE(Viewer()->isVisible());
}

TEST_F(HelpWindowTest, OverviewPagesFromZeroToFive)
{
    program.Window().MenuAction("mnuHelpOverview")->trigger();
    auto* overview = program.Window().findChild<QWidget*>("frmHelp1");
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->windowTitle(), "Sorvanta - Overview");
    auto* previous = overview->findChild<QPushButton*>("btnPrevious");
    auto* next = overview->findChild<QPushButton*>("btnNext");
    auto* page = overview->findChild<QLabel*>("lblPage");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(page->text().contains("Sorvanta for Windows  (version 3.0)"));
    // Five steps lead from page 0 to page 5, the last, where Next must be disabled.
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(next, Qt::LeftButton);
    }
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_TRUE(page->text().contains("Disclaimer"));
    QTest::mouseClick(overview->findChild<QPushButton*>("btnExit"), Qt::LeftButton);
    EXPECT_FALSE(overview->isVisible());
}

TEST_F(HelpWindowTest, AboutShowsThisSystemsValues)
{
    program.Window().MenuAction("mnuHelpAbout")->trigger();
    auto* about = program.Window().findChild<QDialog*>("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Sorvanta");
    EXPECT_EQ(about->findChild<QLabel*>("lblTitle")->text(), "Sorvanta 3.0");
    const SystemInformation system = QtPlatform().GetSystemInformation();
    const auto line = [&](int n) {
        return about->findChild<QLabel*>(QStringLiteral("lblInfo(%1)").arg(n))->text().toStdString();
    };
    // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
    // with".
    EXPECT_EQ(line(0).rfind("Linux version ", 0), 0u) << line(0);
    EXPECT_EQ(line(1).rfind("CPU: " + system.processor, 0), 0u) << line(1);
    EXPECT_EQ(line(2), "Mode: " + system.mode);
    // Free memory changes between readings, so only the shape is checked: 8,123,456K matches,
    // 8123456K without commas does not.
    EXPECT_TRUE(std::regex_match(line(3), std::regex("Memory free: [0-9]{1,3}(,[0-9]{3})*K"))) << line(3);
    EXPECT_EQ(line(5), "System resources: ");
    QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
}

}  // namespace
}  // namespace sorvanta::ui
