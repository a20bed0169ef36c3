/*
 * Drives the directory dialog without a window: a test picks a directory, may tick the default
 * box, and presses Ok. The result tells whether the choice was refused, was the same as before or
 * was taken. Just the last of these changes the session's file directory, and the profile is
 * written only if the box was ticked as well. The last test goes through the menu command, with a
 * script acting as the user inside the dialog.
 */
#include <gtest/gtest.h>

#include "commands/DirectoryDialog.h"
#include "commands/Session.h"
#include "storage/Profile.h"
#include "support/FakeMainWindowView.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

using Result = DirectoryDialog::OkResult;

class DirectoryDialogTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    testing::FakeUserInterface ui;
    Session session;

    // The path is only text to compare with; the tests do not create it.
    void SetUp() override { session.fileDirectory = "/music"; }
};

TEST_F(DirectoryDialogTest, OpensAtTheFileDirectoryWithTheDefaultBoxCleared)
{
    DirectoryDialog dialog(session, ui);
    EXPECT_EQ(dialog.CurrentDirectoryText(), "The current directory is /music");
    EXPECT_EQ(dialog.ChosenDirectory(), "/music");
    EXPECT_FALSE(dialog.DefaultTicked());
}

TEST_F(DirectoryDialogTest, APieceDirectoryOrAnythingInsideOneIsRefusedAndTheDialogStaysOpen)
{
    // The second path does not end in .PCR itself but has such a directory above it, so looking at
    // the last part of the path would not be enough.
    for (const char* chosen : {"/music/NOCTURNE.PCR", "/music/NOCTURNE.PCR/sketches"}) {
        SCOPED_TRACE(chosen);
        DirectoryDialog dialog(session, ui);
        dialog.ChooseDirectory(chosen);
        // The box is ticked on purpose: a refused choice must not reach the profile either.
        dialog.SetDefaultTicked(true);
        EXPECT_EQ(dialog.Ok(), Result::Refused);
        EXPECT_EQ(session.fileDirectory, "/music");
        EXPECT_EQ(ProfileGet("File Path"), "");
    }
    EXPECT_TRUE(ui.messages.empty()) << "refused silently";
}

TEST_F(DirectoryDialogTest, TheSameDirectoryJustCloses)
{
    DirectoryDialog dialog(session, ui);
    // The slash at the end does not make this a different directory from /music.
    dialog.ChooseDirectory("/music/");
    dialog.SetDefaultTicked(true);
    EXPECT_EQ(dialog.Ok(), Result::Unchanged);
    // Nothing is stored although the box is ticked, because an unchanged directory closes the
    // dialog before the default matters.
    EXPECT_EQ(ProfileGet("File Path"), "");
}

TEST_F(DirectoryDialogTest, ANewDirectoryBecomesTheFileDirectoryAndTheDefaultOnlyWhenTicked)
{
    DirectoryDialog plain(session, ui);
    plain.ChooseDirectory("/scores/Baroque");
    EXPECT_EQ(plain.Ok(), Result::Changed);
    EXPECT_EQ(session.fileDirectory, "/scores/Baroque");
    EXPECT_EQ(ProfileGet("File Path"), "");

    // The second dialog is made after the first has changed the session, so it starts from
    // /scores/Baroque with its box cleared again.
    DirectoryDialog asDefault(session, ui);
    asDefault.ChooseDirectory("/scores/Romantic");
    asDefault.SetDefaultTicked(true);
    EXPECT_EQ(asDefault.Ok(), Result::Changed);
    EXPECT_EQ(session.fileDirectory, "/scores/Romantic");
    EXPECT_EQ(ProfileGet("File Path"), "/scores/Romantic");
}

TEST_F(DirectoryDialogTest, ChangeDirectoryLeavesTheCaptionForTheNextOpen)
{
    testing::FakeMainWindowView view;
    ui.caption = "Sorvanta - Current File Directory: /music";
    // The fake window runs this script when the command shows the dialog. The ASSERT inside leaves
    // just the script, and it needs a function that returns nothing.
    view.directoryScript = [](DirectoryDialog& dialog) {
        dialog.ChooseDirectory("/elsewhere");
        ASSERT_EQ(dialog.Ok(), Result::Changed);
    };
    ChangeDirectory(session, ui, view);
    EXPECT_EQ(view.directoryShown, 1);
    EXPECT_EQ(session.fileDirectory, "/elsewhere");
    // The caption goes on naming the old directory even though the session already holds the new
    // one.
    EXPECT_EQ(ui.caption, "Sorvanta - Current File Directory: /music");
}

}  // namespace
}  // namespace sorvanta
