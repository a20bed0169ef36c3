/*
 * Runs the File menu's commands for recalculating, deleting and leaving, and the refresh when the
 * menu opens, with fakes for the user, window and platform. A helper sets up a piece whose files
 * on disk differ from the compiled items in memory, so a test can tell which of the two a command
 * used. Dialog ticks and button answers are scripted before the command is called. The results are
 * then read from the session, the status texts, the profile and the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "commands/FileCommands.h"
#include "commands/FileMenuOpened.h"
#include "commands/Session.h"
#include "midi/TrackSelectionDialog.h"
#include "model/AllocatePiece.h"
#include "storage/Profile.h"
#include "support/FakeMainWindowView.h"
#include "support/FakePlatform.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"
#include "support/TrackFileBytes.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

class FileMenuTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    testing::FakeUserInterface ui;
    testing::FakeMainWindowView view;
    testing::FakePlatform platform;
    Session session;

    // An open piece AB whose track 2 file holds two items and track 3 one,
    // while the compiled items in memory are stale.
    void OpenPiece()
    {
        // The header file AB.PCR is named in the session but not written. Tests of the exit
        // command use this: if the file exists afterwards, a save took place.
        const fs::path directory = scratch.Path() / "AB.PCR";
        fs::create_directory(directory);
        testing::WriteBytes(directory / "AB02", testing::TrackRecordBytes("C", "4", "q", "64", "1") +
                                                    testing::TrackRecordBytes("D", "4", "e", "70", "1") +
                                                    testing::EndRecordBytes());
        testing::WriteBytes(directory / "AB03",
                            testing::TrackRecordBytes("G", "3", "w", "50", "1") + testing::EndRecordBytes());
        session.fileDirectory = scratch.Path().string();
        session.pieceDirectory = directory.string();
        session.title = "AB";
        session.headerPath = (directory / "AB.PCR").string();
        session.piece.header.trackCount = 16;
        session.piece.header.itemsPerTrack = 100;
        // The track count and the items per track have to be set before the memory is allocated
        // from them. A failed ASSERT leaves this helper alone, not the test that called it.
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        // The file of track 3 holds one item, so a count of 7 marks memory that has not been
        // recompiled. Track 2 keeps its count of 0 although its file holds two.
        session.piece.itemCount[3] = 7;
        session.fileOpenFlag = true;
    }

    // Builds the whole dialog in advance: one tick for each listed track, then OK. An empty list
    // means that OK is pressed with nothing ticked. Scripts from an earlier call are replaced.
    void TickAndOk(std::vector<int> boxes)
    {
        testing::FakeUserInterface::DialogScript script;
        for (int box : boxes) {
            script.push_back(ui.Tick(TrackBoxName(box)));
        }
        script.push_back(ui.PressOk());
        ui.scriptedDialogs = {script};
    }
};

TEST_F(FileMenuTest, CommandsThatNeedAPieceSaySoWhenNoneIsOpen)
{
    FileRecalc(session, ui);
    FileDelete(session, ui, platform);
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& message : ui.messages) {
        EXPECT_EQ(message.text, "No file has yet been opened");
        EXPECT_EQ(message.title, "   ");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
    // The check for an open piece comes first, so no track dialog is shown before the message.
    EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(FileMenuTest, RecalcRecompilesOnlyTheChosenTracks)
{
    OpenPiece();
    TickAndOk({2});
    FileRecalc(session, ui);
    EXPECT_EQ(session.currentMenu, "mnuFilRecalc");
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.LastDialog().objectName, "frmTrackSel");
    // The selection is a string of 16 characters, one for each track. Track 2 is the second
    // character.
    EXPECT_EQ(session.trackSelection, "0100000000000000");
    EXPECT_EQ(session.piece.itemCount[2], 2);
    // The second item in the file is D4 as an eighth with dynamics 70 in bar 1. That gives key 62
    // and half of 480, so 240 ticks.
    EXPECT_EQ(session.piece.Item(2, 2), (CompiledItem{62, 240, 70, 1}));
    // The count of 7 would have become 1 if track 3 had been read from its file.
    EXPECT_EQ(session.piece.itemCount[3], 7) << "track 3 was not chosen";
    EXPECT_EQ(ui.trackColumn[2], "2");
    EXPECT_TRUE(session.changedFlag);
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage().text;
}

TEST_F(FileMenuTest, RecalcSaysHowManyItemsOnHowManyTracksItCompiled)
{
    struct Case {
        // Track 2 holds two items and track 3 one, which gives 2 + 1 = 3 for both. A chosen track
        // without a file still counts as a track but adds no items, and "item" and "track" each
        // follow their own number.
        std::vector<int> boxes;
        const char* said;
    } cases[] = {
        {{2}, "Recalculated 2 items on 1 track"},
        {{2, 3}, "Recalculated 3 items on 2 tracks"},
        {{3, 4}, "Recalculated 1 item on 2 tracks"},  // track 4 has no file
    };
    OpenPiece();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // The dialog belongs to the session and outlives a single run. Its selection is cleared so
        // that the tracks of the case before do not count again.
        session.trackSelectionDialog.ClearSelection();
        TickAndOk(c.boxes);
        FileRecalc(session, ui);
        EXPECT_EQ(ui.status[1], c.said);
        EXPECT_EQ(ui.status[2], "Select a menu item");
        EXPECT_FALSE(ui.busy);
    }
}

TEST_F(FileMenuTest, RecalcStoppedByADataErrorClaimsNoCounts)
{
    OpenPiece();
    // X is not a note name, so track 3 cannot be compiled. Track 2 is good and chosen too, and
    // still no total may be shown for it.
    testing::WriteBytes(fs::path(session.pieceDirectory) / "AB03",
                        testing::TrackRecordBytes("X", "3", "w", "50", "1") + testing::EndRecordBytes());
    TickAndOk({2, 3});
    FileRecalc(session, ui);
    ASSERT_EQ(ui.LastMessage().title, "Data Error");
    // A total here would claim that the recalculation was completed.
    EXPECT_EQ(ui.status[1], "");
}

TEST_F(FileMenuTest, RecalcWithNoTrackChosenDoesNothing)
{
    OpenPiece();
    TickAndOk({});
    FileRecalc(session, ui);
    EXPECT_FALSE(session.changedFlag);
    // The count is still the 0 left by the allocation, while the file has two items, so the track
    // was not read.
    EXPECT_EQ(session.piece.itemCount[2], 0);
    // Counting the key tells whether the status was ever written. Reading it with brackets would
    // create an empty entry and hide the difference.
    EXPECT_EQ(ui.status.count(1), 0u) << "no progress text";
}

// Despite its name the command removes nothing. It explains where the files are and, after Yes,
// asks the platform to show that directory.
TEST_F(FileMenuTest, DeleteOnlyTellsWhereToDeleteAndOffersTheFileManager)
{
    OpenPiece();
    session.fileDirectory = scratch.Path().string();
    struct Case {
        const char* name;
        MessageResult answer;
        bool fileManagerStarts;
        std::vector<std::string> shown;
        // The question is always the first message. A second one appears only when the user said
        // Yes and the file manager did not start.
        std::size_t messages;
    } cases[] = {
        {"no", MessageResult::No, true, {}, 1},
        {"yes", MessageResult::Yes, true, {scratch.Path().string()}, 1},
        {"yes, but no file manager", MessageResult::Yes, false, {scratch.Path().string()}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        ui.scriptedButtons = {c.answer};
        // The fake platform collects directories across runs, so the list is emptied before each
        // case, like the messages above.
        platform.fileManagerDirectories.clear();
        platform.fileManagerStarts = c.fileManagerStarts;
        FileDelete(session, ui, platform);
        ASSERT_EQ(ui.messages.size(), c.messages);
        EXPECT_EQ(ui.messages[0].text,
                  "Use your desktop's file manager to delete an individual track, the '.PCR' file, or the entire "
                  "folder.\n\nShow the file directory " + scratch.Path().string() + " in the file manager?");
        EXPECT_EQ(ui.messages[0].title, "Delete File");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
        // The directory is recorded even when the start fails, so an attempt was made before the
        // second message.
        EXPECT_EQ(platform.fileManagerDirectories, c.shown);
        if (c.messages == 2) {
            EXPECT_EQ(ui.messages[1].text, "No file manager could be started to show " + scratch.Path().string() + ".");
        }
        // The track file must still be there after every answer, Yes included.
        EXPECT_TRUE(fs::exists(scratch.Path() / "AB.PCR" / "AB02"));
    }
}

// Cancel stops the exit before any of its steps: no save, no recent list in the profile, and the
// help viewer stays open. The piece remains open and marked as changed.
TEST_F(FileMenuTest, ExitWithUnsavedChangesAndCancelKeepsTheProgramRunning)
{
    OpenPiece();
    session.changedFlag = true;
    session.recentFiles = {session.headerPath};
    ui.scriptedButtons = {MessageResult::Cancel};
    EXPECT_FALSE(FileExit(session, ui, view));
    EXPECT_EQ(ui.LastMessage().text, "Do you wish to save the changes ?");
    EXPECT_EQ(ui.LastMessage().buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(session.changedFlag);
    EXPECT_TRUE(session.fileOpenFlag);
    EXPECT_EQ(view.helpViewerClosed, 0);
    EXPECT_EQ(ProfileGet("File1"), "") << "nothing written yet";
    // The fixture never wrote this header file, so finding it would mean that a save had been made
    // despite Cancel.
    EXPECT_FALSE(fs::exists(session.headerPath));
}

TEST_F(FileMenuTest, ExitSavesWhenAskedThenWritesTheRecentListAndClosesHelp)
{
    OpenPiece();
    session.changedFlag = true;
    // The second entry names a piece that the test does not create. It is still written to the
    // profile, in the same order as in the list.
    session.recentFiles = {session.headerPath, "/m/X.PCR/X.PCR"};
    ui.scriptedButtons = {MessageResult::Yes};
    EXPECT_TRUE(FileExit(session, ui, view));
    // The file did not exist before, so it can only come from the save that Yes asked for.
    EXPECT_TRUE(fs::exists(session.headerPath));
    EXPECT_EQ(ProfileGet("File1"), session.headerPath);
    EXPECT_EQ(ProfileGet("File2"), "/m/X.PCR/X.PCR");
    EXPECT_EQ(view.helpViewerClosed, 1);
}

// With no piece open and nothing changed there is no question, but the help viewer is still
// closed.
TEST_F(FileMenuTest, ExitWithoutChangesAsksNothing)
{
    EXPECT_TRUE(FileExit(session, ui, view));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(view.helpViewerClosed, 1);
}

TEST_F(FileMenuTest, OpeningTheFileMenuShowsTheItemCountsAgain)
{
    OpenPiece();
    // The file of track 2 holds two items, so the 12 shown below must come from the count in
    // memory and not from the disk.
    session.piece.itemCount[2] = 12;
    ui.trackColumnHeading = "Durations";
    // This is left over from another display in the same column. Opening the menu has to replace
    // the heading and the numbers together, or durations would stand under "Items Entered".
    ui.trackColumn[2] = "5760";
    ui.status[1] = "Balance checked";
    FileMenuOpened(session, ui);
    EXPECT_EQ(ui.trackColumnHeading, "Items Entered");
    EXPECT_EQ(ui.trackColumn[2], "12");
    EXPECT_EQ(ui.trackColumn[3], "7");
    // The refresh reaches the last of the 16 tracks and shows 0 for an empty one, not a blank.
    EXPECT_EQ(ui.trackColumn[16], "0");
    EXPECT_EQ(ui.status[1], "");
}

}  // namespace
}  // namespace sorvanta
