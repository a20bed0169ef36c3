/*
 * Checks the commands that write a piece as a MIDI file and the one that compares track lengths.
 * OpenFixture copies a stored piece and fills the session; a MIDI command then compiles the track
 * files, checks the balance, shows its dialog and writes the .MID file into the piece directory.
 * FakeUserInterface answers the dialogs from a script and records messages, status lines and the
 * track column, which the tests read afterwards. Several tests of runs that stop early put an
 * older file in place first and check that its bytes survive.
 */
#include "commands/MakeMidiFile.h"

#include <cerrno>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "commands/CheckTracksForBalance.h"
#include "commands/MidiFileDialog.h"
#include "commands/Session.h"
#include "commands/SettingsDialog.h"
#include "midi/MidiMessages.h"
#include "midi/MidiTestPiece.h"
#include "midi/TrackEnableMask.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "support/FakeUserInterface.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"
#include "support/TrackFileBytes.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

// A fixture piece copied into a scratch directory and opened as Open does.
class MidiCommandTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    Session session;
    FakeUserInterface ui;

    // The dialog is answered with OK unless a test scripts it otherwise.
    void SetUp() override { ui.unscriptedDialog = {FakeUserInterface::PressOk()}; }
    // Fails the test if a dialog turned down an OK, naming the first refused field, so that a
    // script with a bad value does not pass unnoticed.
    void TearDown() override
    {
        for (const auto& shown : ui.dialogs) {
            EXPECT_TRUE(shown.refusals.empty()) << "OK refused " << shown.refusals.front().field;
        }
    }
    int DialogsShown() const { return static_cast<int>(ui.dialogs.size()); }
    const std::string& Shown(const char* box) const { return ui.LastDialog().shownValues.at(box); }

    // An empty fileDirectory means the scratch directory itself. Tests work on the copy, so they
    // can overwrite track files without touching the stored fixture.
    void OpenFixture(const std::string& title, const std::filesystem::path& fileDirectory = {})
    {
        const auto from = std::filesystem::path(SORVANTA_TEST_DATA) / "midi" / (title + ".PCR");
        const auto into = fileDirectory.empty() ? scratch.Path() : fileDirectory;
        const auto to = into / (title + ".PCR");
        std::filesystem::create_directories(into);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
        PieceDefaults defaults;
        ASSERT_TRUE(ReadHeaderFile(to / (title + ".PCR"), session.piece, defaults, ui).Ok());
        session.title = title;
        session.fileDirectory = into.string();
        session.pieceDirectory = to.string();
        session.headerPath = (to / (title + ".PCR")).string();
        session.fileOpenFlag = true;
        session.trackEnableMask = NewTrackEnableMask();
    }
    std::filesystem::path MidiFile() const { return MidiFilePath(session); }
    // Call this after the piece is open, because the path is taken from the session.
    void PutOlderFile(const std::string& bytes) { WriteBytes(MidiFile(), bytes); }
};

TEST_F(MidiCommandTest, WithoutAPieceOnlyTheMessageIsShown)
{
    const MakeMidiFileResult result = MakeMidiFile(session, ui);
    EXPECT_EQ(result.outcome, MidiFileOutcome::NoPieceOpen);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text, "No file has yet been opened");
    EXPECT_EQ(ui.LastMessage().title, "   ");
    EXPECT_EQ(DialogsShown(), 0);
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::NoPieceOpen);
}

TEST_F(MidiCommandTest, MakesTheFileNamedAfterTheTitleInThePieceDirectory)
{
    OpenFixture("SONATA");
    const MakeMidiFileResult result = MakeMidiFile(session, ui);
    EXPECT_EQ(result.outcome, MidiFileOutcome::Written);
    EXPECT_EQ(result.file, scratch.Path() / "SONATA.PCR" / "SONATA.MID");
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage().text;
    const std::string bytes = FileBytes(result.file);
    // The header chunk in MIDI file order: the letters MThd, the length 6, format 1, 4 tracks and
    // 01 E0, which is 480 ticks to the quarter note.
    EXPECT_EQ(Hex(bytes.substr(0, 14)), "4D 54 68 64 00 00 00 06 00 01 00 04 01 E0");
    EXPECT_EQ(TrackChunks(bytes).size(), 4u);
    // The dialog offered the defaults and the piece's description.
    EXPECT_EQ(DialogsShown(), 1);
    EXPECT_EQ(ui.LastDialog().objectName, "frmMidFile");
    EXPECT_EQ(Shown("txtPatch"), "1");
    EXPECT_EQ(Shown("txtMidTempo"), "480");
    EXPECT_EQ(Shown("txtTitle"), "Little sonata in C");
    EXPECT_EQ(ui.trackColumnHeading, "Durations");
    EXPECT_EQ(ui.trackColumn[2], "5760");
    EXPECT_EQ(ui.status[1], "Wrote SONATA.MID (" + std::to_string(bytes.size()) + " bytes)");
    EXPECT_FALSE(ui.busy);
    EXPECT_EQ(session.trackSelection, std::string(16, '1'));
}

TEST_F(MidiCommandTest, ThePreviousFilesSettingsAreTheDialogsDefaults)
{
    OpenFixture("SONATA");
    // The steps run in order and the last one closes the dialog. One script serves one dialog, so
    // the second run below gets the plain OK from SetUp.
    ui.scriptedDialogs = {{ui.Type("txtPatch", "41"), ui.Type("txtVolume", "90"),
                           ui.Type("txtCopyright", "(c) the composer"), ui.PressOk()}};
    ASSERT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    ASSERT_EQ(ui.LastDialog().outcome, DialogOutcome::Ok);
    EXPECT_EQ(ui.status[1], "Wrote SONATA.MID (" + std::to_string(FileBytes(MidiFile()).size()) + " bytes)");

    ASSERT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    EXPECT_EQ(Shown("txtPatch"), "41");
    EXPECT_EQ(Shown("txtVolume"), "90");
    EXPECT_EQ(Shown("txtReverb"), "32");
    EXPECT_EQ(Shown("txtCopyright"), "(c) the composer");
}

TEST_F(MidiCommandTest, CancelWritesWithTheSettingsReadButTheTextsAsLeft)
{
    OpenFixture("SONATA");
    // The two kinds of setting part ways on Cancel: the patch typed as 64 is dropped, while the
    // cleared title stays cleared and is missing from the file.
    ui.scriptedDialogs = {{ui.Type("txtPatch", "64"), ui.Type("txtTitle", ""), ui.PressCancel()}};
    ASSERT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    EXPECT_EQ(ui.status[1], "Wrote SONATA.MID with the previous settings");
    const std::string first = Events(TrackChunks(FileBytes(MidiFile()))[0]);
    // A program change on channel 1: time 00, status C0, then the patch less one. Patch 1 gives
    // 00, while the typed 64 would have given 3F.
    EXPECT_EQ(Hex(first.substr(12, 3)), "00 C0 00");  // patch 1 still
    EXPECT_EQ(first.find("Little sonata"), std::string::npos);
}

TEST_F(MidiCommandTest, NothingIsWrittenOrChangedWhenTheCommandStops)
{
    // One way for the command to stop. arrange runs after the fixture is open and before the older
    // file is put in place, so it may alter the session, the script or the track files.
    struct Case {
        const char* name;
        const char* fixture;
        std::function<void(Session&, FakeUserInterface&)> arrange;
        MidiFileOutcome outcome;
        const char* message;  // the last message shown, or "" for none
        int dialogShown;
    };
    // A MIDI tempo is stored as microseconds per quarter note in three bytes, at most 16,777,215.
    // At 4 a minute that is 60,000,000 / 4 = 15,000,000, which fits; at 3 it is 20,000,000, which
    // does not.
    const Case cases[] = {
        {"out of balance", "UNEVEN", [](Session&, FakeUserInterface&) {}, MidiFileOutcome::OutOfBalance,
         "Tracks out of balance", 0},
        {"Abort", "SONATA",
         [](Session&, FakeUserInterface& ui) { ui.scriptedDialogs = {{ui.PressAbort()}}; },
         MidiFileOutcome::Aborted, "", 1},
        {"a piece tempo the file cannot hold", "SONATA",
         [](Session& s, FakeUserInterface&) { s.piece.header.tempo = "3"; }, MidiFileOutcome::Refused,
         "The piece's tempo is slower than 4 quarter notes per minute, which a MIDI file cannot hold", 1},
        // Found only once the chunks of the tracks before it are written.
        {"a tempo the file cannot hold on the last track", "SONATA",
         [](Session& s, FakeUserInterface&) {
             // Puts a TEMPO record in front of the existing ones, so it becomes item 1 of track
             // 16, the last track to be written.
             const auto track16 = std::filesystem::path(s.pieceDirectory) / "SONATA16";
             WriteBytes(track16, TrackRecordBytes("TEMPO", "", "q", "3", "1") + FileBytes(track16));
         },
         MidiFileOutcome::Refused,
         "Track 16, Item 1 is slower than 4 quarter notes per minute, which a MIDI file cannot hold", 1},
        {"an active sense interval left bad by Cancel", "SONATA",
         [](Session&, FakeUserInterface& ui) {
             // The interval 0 stays in force after Cancel, as the cleared title did in the test
             // above, so the refusal comes after the dialog has closed.
             ui.scriptedDialogs = {{ui.Tick("chkActiveSense"), ui.Type("txtActiveSense", "0"), ui.PressCancel()}};
         },
         MidiFileOutcome::Refused, "The Active Sense interval must be from 1 to 32767 ticks", 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Rows must not see each other's state. The fresh interface has also lost the answer given
        // in SetUp, so the plain OK has to be set again.
        session = Session{};
        ui = FakeUserInterface{};
        ui.unscriptedDialog = {FakeUserInterface::PressOk()};
        OpenFixture(row.fixture, scratch.Path() / row.name);
        row.arrange(session, ui);
        PutOlderFile("older");
        const MakeMidiFileResult result = MakeMidiFile(session, ui);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(ui.LastMessage().text, row.message);
        EXPECT_EQ(DialogsShown(), row.dialogShown);
        EXPECT_EQ(FileBytes(MidiFile()), "older");
        // The piece directory must hold the fixture's entries plus one, the older .MID file. A
        // leftover temporary file would make the count too high even with the older bytes intact.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(session.pieceDirectory),
                                std::filesystem::directory_iterator()),
                  std::distance(std::filesystem::directory_iterator(
                                    std::filesystem::path(SORVANTA_TEST_DATA) / "midi" / (std::string(row.fixture) + ".PCR")),
                                std::filesystem::directory_iterator()) + 1);
        EXPECT_EQ(ui.status[1], "");
        EXPECT_FALSE(ui.busy);
    }
}

TEST_F(MidiCommandTest, ADataErrorStopsTheFileBeforeAnythingIsWritten)
{
    OpenFixture("SONATA");
    const auto track2 = std::filesystem::path(session.pieceDirectory) / "SONATA02";
    // X is no note name, so compiling track 2 stops at its second item, before the command gets as
    // far as its dialog.
    WriteBytes(track2, TrackRecordBytes("C", "5", "q", "80", "1") + TrackRecordBytes("X", "5", "q", "80", "1") +
                           EndRecordBytes());
    PutOlderFile("older");
    EXPECT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::RecalculationFailed);
    EXPECT_EQ(ui.LastMessage().title, "Data Error");
    EXPECT_EQ(DialogsShown(), 0);
    EXPECT_EQ(FileBytes(MidiFile()), "older");
}

TEST_F(MidiCommandTest, AFileTheSystemRefusesIsReported)
{
    OpenFixture("SONATA");
    std::filesystem::create_directory(MidiFile());  // a directory cannot be replaced by a file
    EXPECT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::WriteFailed);
    EXPECT_EQ(ui.LastMessage().title, "Make .MID File");
    EXPECT_EQ(ui.LastMessage().text.rfind("Could not write " + MidiFile().string() + ": ", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(MidiFile()));
}

TEST_F(MidiCommandTest, AFullDiskLeavesThePreviousFileAndNoPartOfTheNewOne)
{
    OpenFixture("SONATA");
    PutOlderFile("older");
    {
        FileSizeLimit limit(64);  // the header chunk fits, the first track chunk does not
        EXPECT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::WriteFailed);
    }
    EXPECT_EQ(ui.LastMessage().text, "Could not write " + MidiFile().string() + ": " + std::strerror(EFBIG));
    EXPECT_EQ(FileBytes(MidiFile()), "older");
    // The complete listing shows that no partly written file is left beside the old one.
    EXPECT_EQ(EntryNames(session.pieceDirectory),
              (std::vector<std::string>{"SONATA.MID", "SONATA.PCR", "SONATA01", "SONATA02", "SONATA03", "SONATA16"}));
}

TEST_F(MidiCommandTest, ModifiedFileSilencesSuppressedTracksAndUsesItsOwnRule)
{
    OpenFixture("SONATA");
    // Each character stands for a track, counted from the left: the 1 in third place suppresses
    // track 3.
    SuppressTracks(session.trackEnableMask, "0010000000000000", 16);
    ASSERT_EQ(MakeModifiedMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    EXPECT_EQ(ui.trackColumn[3], "0");
    const auto chunks = TrackChunks(FileBytes(MidiFile()));
    ASSERT_EQ(chunks.size(), 4u);
    // Chunk 2 is track 3, as chunks count from 0. AD 00 is a variable-length time: AD without its
    // top bit is 2D hex, or 45, and 45 x 128 + 0 = 5760. FF 2F 00 then ends the track, which keeps
    // its full length.
    EXPECT_EQ(Hex(Events(chunks[2])), "AD 00 FF 2F 00");  // 5760 ticks of silence
    // Make .MID ignores the mask.
    ASSERT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    EXPECT_NE(Hex(Events(TrackChunks(FileBytes(MidiFile()))[2])), "AD 00 FF 2F 00");
}

// Lowering the number of tracks keeps the later tracks' items in memory (a
// higher number brings them back), but the file holds only the tracks the
// piece now has, as Save does.
TEST_F(MidiCommandTest, TracksBeyondTheNumberSetInSetParametersAreLeftOut)
{
    OpenFixture("SONATA");
    ASSERT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    ASSERT_EQ(session.piece.itemCount[16], 9);
    SettingsDialog settings(session, ui);
    settings.Fill();
    settings.Type(SettingsField::Tracks, "8");
    ASSERT_EQ(settings.Ok(), std::nullopt);
    // The first run filled a row for track 16, which would otherwise still be there for the count
    // at the end.
    ui.trackColumn.clear();
    ASSERT_EQ(MakeMidiFile(session, ui).outcome, MidiFileOutcome::Written);
    const std::string bytes = FileBytes(MidiFile());
    // Bytes 10 and 11 of the header chunk hold the number of tracks. Of the track files 01, 02, 03
    // and 16, three are within the new limit of 8.
    EXPECT_EQ(Hex(bytes.substr(10, 2)), "00 03");
    EXPECT_EQ(TrackChunks(bytes).size(), 3u);
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::InBalance);
    EXPECT_EQ(ui.trackColumn.count(16), 0u) << "track 16 is not part of the piece now";
}

TEST_F(MidiCommandTest, TheBalanceCheckIsNoLongerNamedOnceTheDialogShows)
{
    OpenFixture("SONATA");
    for (const auto& answer : {FakeUserInterface::PressOk(), FakeUserInterface::PressCancel(),
                               FakeUserInterface::PressAbort()}) {
        ui.scriptedDialogs.push_back({answer});
        (void)MakeMidiFile(session, ui);
        // This is the status line as it was when the dialog opened: the checking text has to be
        // gone by then, not just at the end of the command.
        EXPECT_EQ(ui.LastDialog().statusWhenShown.at(1), "");
        EXPECT_NE(ui.status[1], miditext::CheckingBalance);
    }
}

TEST_F(MidiCommandTest, CheckTracksForBalanceSaysSoAndChangesNothing)
{
    OpenFixture("SONATA");
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::InBalance);
    EXPECT_EQ(ui.LastMessage().text, "Tracks are in balance");
    EXPECT_EQ(ui.LastMessage().title, "Sorvanta");
    EXPECT_EQ(ui.LastMessage().icon, MessageIcon::None);
    EXPECT_EQ(ui.trackColumn[16], "5760");
    EXPECT_EQ(ui.status[1], "");
    EXPECT_FALSE(std::filesystem::exists(MidiFile()));
}

TEST_F(MidiCommandTest, CheckTracksForBalanceLeavesSuppressedTracksOut)
{
    OpenFixture("UNEVEN");
    // Track 3 is the odd one in this fixture: suppressing it below is enough to bring the others
    // into balance, and it then shows a length of 0.
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::OutOfBalance);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.LastMessage().text, "Tracks out of balance");
    SuppressTracks(session.trackEnableMask, "0010000000000000", 16);
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::InBalance);
    EXPECT_EQ(ui.trackColumn[3], "0");
    EXPECT_EQ(ui.trackColumn[2], "1920");
}

TEST_F(MidiCommandTest, TheCheckingTextGoesAlsoWhenTheCheckFailsUnexpectedly)
{
    // A screen that cannot show the verdict (memory ran out on the way).
    struct FailingVerdict : FakeUserInterface {
        MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                                  MessageButtons buttons) override
        {
            // The base call records the message before the throw, so the test can tell that the
            // check had reached its verdict.
            FakeUserInterface::ShowMessage(text, title, icon, buttons);
            throw std::bad_alloc();
        }
    } failing;
    OpenFixture("SONATA");
    EXPECT_THROW((void)CheckTracksForBalance(session, failing), std::bad_alloc);
    ASSERT_EQ(failing.LastMessage().text, "Tracks are in balance");
    // The exception passed right through the command, so the status text must be cleared during
    // unwinding and not by a statement after the message.
    EXPECT_EQ(failing.status[1], "");
}

TEST_F(MidiCommandTest, CheckTracksForBalanceReportsATrackFileItCannotRead)
{
    OpenFixture("SONATA");
    // A folder in the track file's place: no user can read it as a file.
    const auto track2 = std::filesystem::path(session.pieceDirectory) / "SONATA02";
    std::filesystem::remove(track2);
    std::filesystem::create_directory(track2);
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::ReadFailed);
    ASSERT_EQ(ui.messages.size(), 1u) << "no verdict after the failure";
    EXPECT_NE(ui.messages[0].text.find(track2.string()), std::string::npos) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find("Is a directory"), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(ui.status[1], "");
}

TEST_F(MidiCommandTest, CheckTracksForBalanceRunsOnWhatCompiledAfterADataError)
{
    OpenFixture("SONATA");
    // Track 2 compiles its first quarter note and stops at X, so it has 480 ticks while track 16,
    // for one, has 5760.
    WriteBytes(std::filesystem::path(session.pieceDirectory) / "SONATA02",
               TrackRecordBytes("C", "5", "q", "80", "1") + TrackRecordBytes("X", "5", "q", "80", "1") +
                   EndRecordBytes());
    EXPECT_EQ(CheckTracksForBalance(session, ui), BalanceCheckOutcome::OutOfBalance);
    // Unlike the MIDI command, the check goes on after a data error: the first message is the
    // error, the second the verdict.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].title, "Data Error");
    EXPECT_EQ(ui.trackColumn[2], "480");
}

}  // namespace
}  // namespace sorvanta
