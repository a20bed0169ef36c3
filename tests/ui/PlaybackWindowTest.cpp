#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "commands/ProgramCommandLine.h"
#include "support/ScratchDirectory.h"
#include "ui/MainWindow.h"

namespace sorvanta::ui {
namespace {

namespace fs = std::filesystem;

// A piece whose path holds a blank, a quote and a semicolon, played by a
// fake player that writes down each argument it got on a line of its own and
// then plays until it is stopped.
class PlaybackWindowTest : public ProgramFixture {
protected:
    std::string FileDirectoryName() const override { return "my music; \"live\""; }

    void SetUp() override
    {
        ProgramFixture::SetUp();
        player = scratch.Path() / "fake player";
        arguments = scratch.Path() / "arguments";
        sorvanta::testing::WriteBytes(player, "#!/bin/sh\nout=\"$1\"; shift\nprintf '%s\\n' \"$@\" > \"$out\"\n"
                                              "exec sleep 30\n");
        fs::permissions(player, fs::perms::owner_all);
        Session& session = program.CurrentSession();
        session.defaultPlayer = QuoteCommandWord(player.string()) + " " + QuoteCommandWord(arguments.string());
        session.headerPath = (fileDirectory / "NOCTURNE.PCR" / "NOCTURNE.PCR").string();
        session.fileOpenFlag = true;
    }

    QAction* Action(const char* name) { return program.Window().MenuAction(QLatin1String(name)); }

    fs::path player;
    fs::path arguments;
};

TEST_F(PlaybackWindowTest, PlayerGetsThePathAsOneArgumentAndEscStopsItWhileTheWindowRuns)
{
    bool checkedWhileRunning = false;
    QTimer::singleShot(300, [&] {
        // The event loop runs while the player plays: timers fire, the
        // window repaints, and only Stop (and Help) can be chosen.
        checkedWhileRunning = true;
        program.Window().repaint();
        EXPECT_TRUE(Action("mnuPlayStop")->isEnabled());
        EXPECT_EQ(Action("mnuPlayStop")->text(), "S&top fake player");
        EXPECT_FALSE(Action("mnuPlayMid")->isEnabled());
        EXPECT_FALSE(program.Window().Menu("mnuFile")->menuAction()->isEnabled());
        EXPECT_TRUE(program.Window().Menu("mnuHelp")->menuAction()->isEnabled());
        EXPECT_EQ(program.Window().StatusText(1), "fake player is running: Esc, or Play, Stop ends it");
        QTest::keyClick(&program.Window(), Qt::Key_Escape);
    });
    Action("mnuPlayMid")->trigger();

    EXPECT_TRUE(checkedWhileRunning);
    EXPECT_EQ(sorvanta::testing::FileBytes(arguments),
              (fileDirectory / "NOCTURNE.PCR" / "NOCTURNE.MID").string() + "\n");
    EXPECT_FALSE(Action("mnuPlayStop")->isEnabled());
    EXPECT_TRUE(Action("mnuPlayMid")->isEnabled());
    EXPECT_TRUE(program.Window().Menu("mnuFile")->menuAction()->isEnabled());
    EXPECT_EQ(program.Window().StatusText(1), "");
}

TEST_F(PlaybackWindowTest, MissingPlayerGivesItsMessage)
{
    program.CurrentSession().defaultPlayer = "no-such-player --quiet";
    QString text;
    sorvanta::testing::ModalScript script;
    script.Then<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.accept();
    });
    Action("mnuPlayMid")->trigger();
    EXPECT_EQ(text, "Program no-such-player --quiet is not available. Check if you have this program or select "
                    "another one (Miscellaneous; Select Default Player");
}

}  // namespace
}  // namespace sorvanta::ui
