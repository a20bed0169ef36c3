/*
 * Runs the main window's load step and the whole start-up against fakes for the user interface,
 * the window and the platform, and reads the results from the session and from what the fakes
 * recorded. The fixture empties PATH and creates the music directory before each test; a test then
 * writes its profile with Settings and calls LoadMainWindow or StartUp, which read it. The profile
 * is also an output, since placing the window can add a key to it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/Session.h"
#include "commands/StartUp.h"
#include "storage/Profile.h"
#include "support/FakeMainWindowView.h"
#include "support/FakePlatform.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

// The session and the fakes are new for each test, but PATH belongs to the process, so SetUp saves
// it and TearDown writes it back. A loop inside one test shares the same session and fakes from
// case to case.
class StartUpTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    testing::FakeUserInterface ui;
    testing::FakeMainWindowView view;
    testing::FakePlatform platform;
    Session session;
    std::string savedPath;

    void SetUp() override
    {
        // The help file is only where a test puts it.
        if (const char* path = std::getenv("PATH")) {
            savedPath = path;
        }
        // With an empty PATH a help file installed on the machine cannot be found, so the test of
        // the missing file gives the same result everywhere.
        setenv("PATH", "", 1);
        platform.programDirectory = scratch.Path().string();
        // The stored File Path is followed only if it exists, so the directory has to be there
        // before a test loads the window.
        std::filesystem::create_directory(scratch.Path() / "music");
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // Replaces the whole profile, so nothing from an earlier call stays. The added lines must end
    // with their own newline, as they are appended as they are.
    void Settings(const std::string& lines)
    {
        testing::WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile Path=" + (scratch.Path() / "music").string() +
                                                       "\n" + lines);
    }
};

TEST_F(StartUpTest, LoadStepLeavesNoPieceOpenAndTheMenusReady)
{
    Settings("File1=/m/A.PCR/A.PCR\nFile2=/m/B.PCR/B.PCR\nNts=3000\nTracks=8\nActsen=96\nTemadj=40\n");
    // Leftovers of earlier work, a mask of the wrong length and a set changed flag, which loading
    // has to clear away.
    session.trackEnableMask = "0000";
    session.changedFlag = true;
    LoadMainWindow(session, ui, view, platform);

    const std::string music = (scratch.Path() / "music").string();
    EXPECT_EQ(session.fileDirectory, music);
    EXPECT_EQ(ui.caption, "Sorvanta - Current File Directory: " + music);
    EXPECT_EQ(view.recentFiles, (std::vector<std::string>{"/m/A.PCR/A.PCR", "/m/B.PCR/B.PCR"}));
    EXPECT_EQ(session.defaultPlayer, "timidity");
    EXPECT_EQ(session.auxiliaryProgram, "");

    const PieceHeader& header = session.piece.header;
    EXPECT_EQ(header.itemsPerTrack, 3000);
    EXPECT_EQ(header.trackCount, 8);
    EXPECT_EQ(header.ppqn, 96);
    EXPECT_EQ(session.defaults.tempoAdjust, 40);
    EXPECT_EQ(header.tempoAdjust, 0) << "only the three sizes go into the header";
    EXPECT_EQ(header.reservedFlag, "N");

    // The mask has sixteen places although the piece has eight tracks, while the selection is as
    // long as the track count read from the profile.
    EXPECT_EQ(session.trackEnableMask, std::string(16, '1'));
    EXPECT_EQ(session.trackSelection, "00000000");
    EXPECT_FALSE(session.changedFlag);
    EXPECT_FALSE(session.fileOpenFlag);
    EXPECT_EQ(view.entryModeLeft, 1);
    EXPECT_EQ(ui.status[2], "Select a Menu Item");
}

TEST_F(StartUpTest, ChosenPlayersAreKept)
{
    // The player is a command with arguments, so the value must be kept whole, blanks included.
    Settings("DefaultPlayer=fluidsynth -a pulse\nAuxiliaryProgram=audacity\n");
    LoadMainWindow(session, ui, view, platform);
    EXPECT_EQ(session.defaultPlayer, "fluidsynth -a pulse");
    EXPECT_EQ(session.auxiliaryProgram, "audacity");
}

TEST_F(StartUpTest, TheResolutionSettingDecidesHowTheMainWindowIsPlaced)
{
    // The expected rectangle is left, top, width and height of a 600 by 400 window. At 1024 by 768
    // it is centred: (1024 - 600) / 2 = 212 and (768 - 400) / 2 = 184. At 800 by 600 it first
    // grows by 1.25 to 750 by 500, which leaves margins of 25 and 50. The last member is the value
    // the profile must hold afterwards, and an empty one means that the key must be absent.
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        const char* resolutionLine;
        FormPlacement expected;
        const char* resolutionAfter;
    } cases[] = {
        {"no key, 1024 wide: key created, centred unscaled", 1024, 768, "",
         {false, {212, 184, 600, 400}, 1.0}, " 0"},
        {"on, 800 wide: scaled by 1.25", 800, 600, "Resolution=1\n", {false, {25, 50, 750, 500}, 1.25}, "1"},
        {"640 wide: maximized, key not read", 640, 480, "", {true, {0, 0, 600, 400}, 1.0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing the profile afresh removes the Resolution key that the case before may have
        // created.
        Settings(c.resolutionLine);
        platform.screenWidth = c.screenWidth;
        platform.screenHeight = c.screenHeight;
        // The view is shared by the cases, so the old placement has to go before one new placement
        // can be expected.
        view.placements.clear();
        LoadMainWindow(session, ui, view, platform);
        ASSERT_EQ(view.placements.size(), 1u);
        EXPECT_EQ(view.placements[0], c.expected);
        EXPECT_EQ(session.scaleWindows, c.expected.ratio != 1.0);
        const std::string settings = testing::FileBytes(scratch.ProfileFile());
        EXPECT_EQ(settings.find("Resolution") != std::string::npos, *c.resolutionAfter != '\0') << settings;
        if (*c.resolutionAfter != '\0') {
            // The newline is part of the search, so a longer value that merely starts the same way
            // does not match.
            EXPECT_NE(settings.find(std::string("Resolution=") + c.resolutionAfter + "\n"), std::string::npos)
                << settings;
        }
    }
}

TEST_F(StartUpTest, AMissingHelpFileIsReportedOnceAndTheProgramRunsOn)
{
    Settings("");
    // StartUp answers true even though the file is missing: the message is a notice and does not
    // stop the program.
    ASSERT_TRUE(StartUp(session, ui, view, platform));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Help file not available");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    // The directory named in the text is the one the platform reports as the program's, set to the
    // scratch directory in SetUp.
    EXPECT_EQ(ui.messages[0].text, "SORVANTA.HLP not found in your path.\n\nCopy SORVANTA.HLP to directory " +
                                       scratch.Path().string() +
                                       " if you wish to obtain help while running this program.");
    EXPECT_FALSE(session.helpFileFound);
    EXPECT_EQ(view.entryModeLeft, 1) << "the main window still loads";
}

TEST_F(StartUpTest, TheHelpFileIsFoundOnThePath)
{
    Settings("");
    const auto helpDirectory = scratch.Path() / "help";
    std::filesystem::create_directory(helpDirectory);
    testing::WriteBytes(helpDirectory / "sorvanta.hlp", "<html></html>");
    // Replaces the empty PATH of SetUp. The first entry does not exist, so the search has to pass
    // over it and go on to the second.
    setenv("PATH", ("/nonexistent:" + helpDirectory.string()).c_str(), 1);
    ASSERT_TRUE(StartUp(session, ui, view, platform));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(session.helpFileFound);
    EXPECT_EQ(session.helpFile, (helpDirectory / "sorvanta.hlp").string());
}

}  // namespace
}  // namespace sorvanta
