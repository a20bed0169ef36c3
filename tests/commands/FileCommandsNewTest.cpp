/*
 * Runs the New command against a scratch directory and a fake user interface, and checks the
 * directory it makes, the session it leaves and the view it updates. The fixture supplies session,
 * ui, view and the music directory; the tests queue answers in scriptedInputs and scriptedButtons,
 * and FileNew uses them up while ui records its prompts and messages. A refused title leads to a
 * second prompt, so a refusal test has to queue a usable title or std::nullopt after the bad one.
 * The answers must be queued before the call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/NewPiece.h"
#include "commands/Session.h"
#include "support/FileCommandFixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

using FileNewTest = testing::FileCommandFixture;

TEST_F(FileNewTest, CreatesTheUpperCasedPieceDirectoryAndAnEmptyPieceAtTheDefaults)
{
    // These three values come back below as itemsPerTrack, trackCount and ppqn, so the profile has
    // to be in place before FileNew runs.
    testing::WriteBytes(scratch.ProfileFile(), "[sorvanta]\nNts=500\nTracks=12\nActsen=96\n");
    session.piece.header.tempoAdjust = 30;  // kept from the piece before
    session.piece.header.description = "Earlier piece";
    ui.scriptedInputs = {"nocturne"};
    FileNew(session, ui, view);

    ASSERT_EQ(ui.inputPrompts, std::vector<std::string>{"Enter name of new file (no Extension)"});
    EXPECT_EQ(ui.inputTitles[0], "Directory is " + music.string());
    const fs::path pieceDirectory = music / "NOCTURNE.PCR";
    ASSERT_TRUE(fs::is_directory(pieceDirectory));
    EXPECT_TRUE(testing::EntryNames(pieceDirectory).empty()) << "no file is written before the first Save";

    EXPECT_EQ(session.title, "NOCTURNE");
    EXPECT_EQ(view.titleLabel, "NOCTURNE");
    EXPECT_EQ(session.headerPath, (pieceDirectory / "NOCTURNE.PCR").string());
    EXPECT_EQ(view.recentFiles, std::vector<std::string>{session.headerPath});
    EXPECT_TRUE(view.inEntryMode);
    EXPECT_TRUE(session.fileOpenFlag);

    const PieceHeader& header = session.piece.header;
    EXPECT_EQ(header.itemsPerTrack, 500);
    EXPECT_EQ(header.trackCount, 12);
    EXPECT_EQ(header.ppqn, 96);
    EXPECT_EQ(header.tempo, "60");
    EXPECT_EQ(header.tempoAdjust, 30);
    EXPECT_EQ(header.description, "Earlier piece");
    EXPECT_EQ(session.piece.TrackCount(), 12);
    EXPECT_EQ(session.piece.Capacity(), 500);
    EXPECT_EQ(view.tempoText, "60");
    EXPECT_EQ(view.trackText, "1");
    EXPECT_EQ(view.tempoFocused, 1);
}

TEST_F(FileNewTest, AnExistingTitleIsRefusedAndAskedAgain)
{
    // The directory is there in capitals while the first answer is Etude, so on a case-sensitive
    // file system the clash shows up only if the title is upper-cased before the check.
    fs::create_directory(music / "ETUDE.PCR");
    ui.scriptedInputs = {"Etude", "etude2"};
    FileNew(session, ui, view);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "This title already exists");
    EXPECT_EQ(ui.messages[0].title, "MKDIR");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(ui.inputPrompts.size(), 2u);
    EXPECT_EQ(session.title, "ETUDE2");
    EXPECT_TRUE(fs::is_directory(music / "ETUDE2.PCR"));
}

TEST_F(FileNewTest, ATitleThatWouldLeaveTheFileDirectoryIsRefusedAndAskedAgain)
{
    for (const char* title : {"../escape", "sub/dir", "..", ".", "back\\slash", "op.9", "tab\there", "del\x7f"}) {
        SCOPED_TRACE(title);
        ui.messages.clear();
        ui.inputPrompts.clear();
        // The nullopt answers the second prompt without a title and ends the command, leaving one
        // message and two prompts for each bad title.
        ui.scriptedInputs = {std::string(title), std::nullopt};
        FileNew(session, ui, view);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_NE(ui.messages[0].text.find("cannot"), std::string::npos) << ui.messages[0].text;
        EXPECT_EQ(ui.inputPrompts.size(), 2u) << "asked again";
        EXPECT_FALSE(session.fileOpenFlag);
    }
    // The parent is listed as well as music, because a directory made for ../escape would land
    // beside music and not in it.
    EXPECT_TRUE(testing::EntryNames(music).empty());
    EXPECT_EQ(testing::EntryNames(scratch.Path()), (std::vector<std::string>{"music"}));
}

// The title is asked as a file name, so a letter outside ASCII arrives as its
// UTF-8 bytes; upper-casing touches ASCII letters only and leaves them whole.
TEST_F(FileNewTest, ATitleOutsideAsciiKeepsItsUtf8BytesAndOnlyAsciiLettersAreUpperCased)
{
    // The t after \xA9 is no hex digit, so the escape ends there; a title letter from a to f in
    // that place would be swallowed into it.
    ui.scriptedInputs = {"\xC3\xA9tude no\xE2\x82\xAC"};  // "étude no€"
    FileNew(session, ui, view);

    EXPECT_EQ(ui.fileNamePrompts, ui.inputPrompts);
    const std::string title = "\xC3\xA9TUDE NO\xE2\x82\xAC";
    EXPECT_EQ(session.title, title);
    EXPECT_EQ(view.titleLabel, title);
    EXPECT_EQ(testing::EntryNames(music), std::vector<std::string>{title + ".PCR"});
    EXPECT_TRUE(session.fileOpenFlag);
}

TEST_F(FileNewTest, ADirectoryThatCannotBeCreatedIsNamedWithTheSystemsReasonAndAsksAgain)
{
    // The parent directory "gone" is not created, so making A.PCR inside it fails with the
    // system's own reason for a missing path.
    session.fileDirectory = (scratch.Path() / "gone").string();
    ui.scriptedInputs = {"A", std::nullopt};
    FileNew(session, ui, view);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Could not create the piece directory " +
                                       (scratch.Path() / "gone" / "A.PCR").string() + ": No such file or directory");
    EXPECT_EQ(ui.messages[0].title, "Sorvanta");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.inputPrompts.size(), 2u);
    EXPECT_FALSE(session.fileOpenFlag);
}

TEST_F(FileNewTest, TheSaveChangesPromptComesFirstAndCancelEndsNew)
{
    session.title = "OLD";
    session.changedFlag = true;
    session.fileOpenFlag = true;
    ui.scriptedButtons = {MessageResult::Cancel};
    FileNew(session, ui, view);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Do you wish to save the changes to OLD?");
    EXPECT_EQ(ui.messages[0].title, "Save File");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(ui.inputPrompts.empty());
    // Cancel must leave the flag set, since the second FileNew below relies on it to be asked
    // again and to use up the scripted No.
    EXPECT_TRUE(session.changedFlag);

    ui.scriptedButtons = {MessageResult::No};
    ui.scriptedInputs = {"NEW"};
    FileNew(session, ui, view);
    EXPECT_FALSE(session.changedFlag);
    EXPECT_EQ(session.title, "NEW");
}

}  // namespace
}  // namespace sorvanta
