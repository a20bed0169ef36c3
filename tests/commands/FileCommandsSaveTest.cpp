/*
 * Checks the saving of a piece and the question about unsaved changes that comes before New, Open,
 * a recent file and exit. SetUp builds an open, changed piece of 1500 items in a scratch
 * directory, and the tests then call FileSave or OfferToSaveChanges with scripted button answers.
 * The two share session.changedFlag: a successful save clears it, a failed one keeps it, and
 * OfferToSaveChanges returns whether the calling command may go on. Outcomes are read from that
 * flag, the recorded messages and the header file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/SaveChanges.h"
#include "commands/Session.h"
#include "model/AllocatePiece.h"
#include "support/FakeUserInterface.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

class FileSaveTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
    testing::FakeUserInterface ui;
    Session session;
    fs::path headerFile;

    void SetUp() override
    {
        const fs::path pieceDirectory = scratch.Path() / "AB.PCR";
        fs::create_directory(pieceDirectory);
        headerFile = pieceDirectory / "AB.PCR";
        session.fileDirectory = scratch.Path().string();
        session.title = "AB";
        session.pieceDirectory = pieceDirectory.string();
        session.headerPath = headerFile.string();
        session.piece.header.trackCount = 16;
        session.piece.header.itemsPerTrack = 2000;
        // Allocation works from the two counts just set, and the loop below writes into the tables
        // it sizes, so the three steps keep this order.
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        // Items count from 1. The last value is i / 4 + 1, so items 1 to 3 get 1, item 4 gets 2
        // and item 1500 gets 376.
        for (int i = 1; i <= 1500; ++i) {
            session.piece.Item(2, i) = {60, 480, 64, static_cast<std::int16_t>(i / 4 + 1)};
        }
        session.piece.itemCount[2] = 1500;
        session.fileOpenFlag = true;
        session.changedFlag = true;
    }
};

TEST_F(FileSaveTest, WritesTheHeaderFileAndClearsTheChangedFlag)
{
    EXPECT_TRUE(FileSave(session, ui));
    EXPECT_FALSE(session.changedFlag);
    const std::string bytes = testing::FileBytes(headerFile);
    EXPECT_EQ(bytes.rfind("\"60\",480,\"" + scratch.Path().string() + "\"", 0), 0u) << bytes.substr(0, 80);
    // This is item 1 of track 2 in fixed-width digits: 02 for the track, then 060, 00000480, 064
    // and 0001 for the values 60, 480, 64 and 1 set in SetUp.
    EXPECT_NE(bytes.find("02060000004800640001"), std::string::npos);
    EXPECT_EQ(ui.status[1], "");
    EXPECT_EQ(ui.status[2], "Located in Directory " + scratch.Path().string());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileSaveTest, AFailingSaveSaysWhyKeepsTheChangedFlagAndTheOldHeaderFile)
{
    testing::WriteBytes(headerFile, "the previous header\r\n");
    {
        // At the 20 digits seen for item 1, 1500 items need about 30,000 bytes, far beyond this
        // limit, so the write cannot finish. The inner block ends the limit before the second
        // save.
        testing::FileSizeLimit fullDisk(4096);
        EXPECT_FALSE(FileSave(session, ui));
    }
    EXPECT_TRUE(session.changedFlag);
    EXPECT_EQ(testing::FileBytes(headerFile), "the previous header\r\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Save File");
    EXPECT_NE(ui.messages[0].text.find(headerFile.string()), std::string::npos) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("File too large"), std::string::npos) << ui.messages[0].text;

    // Once the disk has room again the same piece saves.
    EXPECT_TRUE(FileSave(session, ui));
    EXPECT_FALSE(session.changedFlag);
}

TEST_F(FileSaveTest, AGoneDirectoryFailsTheSaveAndTheProgramGoesOn)
{
    fs::remove_all(session.pieceDirectory);
    EXPECT_FALSE(FileSave(session, ui));
    EXPECT_TRUE(session.changedFlag);
    EXPECT_NE(ui.LastMessage().text.find("No such file or directory"), std::string::npos);
}

TEST_F(FileSaveTest, WithoutAnOpenPieceNothingIsWritten)
{
    session.fileOpenFlag = false;
    EXPECT_FALSE(FileSave(session, ui));
    EXPECT_EQ(ui.LastMessage().text, "No file has yet been opened");
    EXPECT_EQ(ui.LastMessage().title, "   ");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::Exclamation);
    EXPECT_FALSE(fs::exists(headerFile));
}

TEST_F(FileSaveTest, PromptAnswersDecideWhetherTheCommandGoesOn)
{
    struct Case {
        const char* name;
        SavePrompt form;
        MessageResult answer;
        bool goesOn;
        bool changedAfter;
        bool written;
    } cases[] = {
        {"Yes saves", SavePrompt::BeforeNewOrOpen, MessageResult::Yes, true, false, true},
        {"No drops the changes", SavePrompt::BeforeNewOrOpen, MessageResult::No, true, false, false},
        {"Cancel abandons", SavePrompt::BeforeNewOrOpen, MessageResult::Cancel, false, true, false},
        {"No at exit just goes on", SavePrompt::BeforeExit, MessageResult::No, true, true, false},
        {"Cancel at exit keeps running", SavePrompt::BeforeExit, MessageResult::Cancel, false, true, false},
        {"recent file, No", SavePrompt::BeforeRecentFile, MessageResult::No, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one session, so the header file, the flag and the messages are reset for each
        // row; otherwise the file saved by the first row would still exist in the later ones.
        fs::remove(headerFile);
        session.changedFlag = true;
        ui.messages.clear();
        ui.scriptedButtons = {c.answer};
        EXPECT_EQ(OfferToSaveChanges(session, ui, c.form), c.goesOn);
        EXPECT_EQ(session.changedFlag, c.changedAfter);
        EXPECT_EQ(fs::exists(headerFile), c.written);
    }
}

TEST_F(FileSaveTest, PromptFormsAndWhenTheyAreShown)
{
    // No before exit leaves the changed flag set, which is why the second call still asks; No
    // before a recent file clears it, which is why the exit call further down shows nothing.
    ui.scriptedButtons = {MessageResult::No, MessageResult::No};
    EXPECT_TRUE(OfferToSaveChanges(session, ui, SavePrompt::BeforeExit));
    EXPECT_TRUE(OfferToSaveChanges(session, ui, SavePrompt::BeforeRecentFile));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Do you wish to save the changes ?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(ui.messages[1].text, "Do you wish to save the changes to AB?");
    EXPECT_EQ(ui.messages[1].buttons, MessageButtons::YesNo);

    // Nothing to ask without changes, nor before New or Open without a title.
    ui.messages.clear();
    EXPECT_TRUE(OfferToSaveChanges(session, ui, SavePrompt::BeforeExit));
    session.changedFlag = true;
    session.title.clear();
    EXPECT_TRUE(OfferToSaveChanges(session, ui, SavePrompt::BeforeNewOrOpen));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileSaveTest, YesWithAFailingSaveAbandonsTheCommand)
{
    fs::remove_all(session.pieceDirectory);
    // Yes leads to a save that fails because the piece directory is gone. Going on would lose the
    // changes, so the answer is false and the flag stays set.
    ui.scriptedButtons = {MessageResult::Yes};
    EXPECT_FALSE(OfferToSaveChanges(session, ui, SavePrompt::BeforeExit));
    EXPECT_TRUE(session.changedFlag);
}

// Set Parameters marks the settings changed even with no piece open; Yes
// then has nothing to save, and leaving must not be refused for it.
TEST_F(FileSaveTest, YesWithoutAnOpenPieceSaysSoAndGoesOn)
{
    session.fileOpenFlag = false;
    ui.scriptedButtons = {MessageResult::Yes};
    EXPECT_TRUE(OfferToSaveChanges(session, ui, SavePrompt::BeforeExit));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "No file has yet been opened");
    EXPECT_FALSE(fs::exists(headerFile));
}

}  // namespace
}  // namespace sorvanta
