// An edit cut short, by a crash or a kill, never leaves a piece half-edited:
// the next Open rolls it back from the journal, or finishes it when every
// track was already written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "commands/RecoverInterruptedEdit.h"
#include "commands/Session.h"
#include "edits/EditTransaction.h"
#include "edits/UndoEdit.h"
#include "model/AllocatePiece.h"
#include "storage/EditJournal.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta::testing {
namespace {

namespace fs = std::filesystem;

TrackRecord Numbered(int i) { return {"C", "4", "q", "0", "64", std::to_string(i % 9000 + 1)}; }

std::string RecordsBytes(const std::vector<TrackRecord>& records)
{
    std::string bytes;
    for (const TrackRecord& record : records) {
        bytes += FormatTrackRecord(record);
    }
    return bytes;
}

const std::string endBytes = FormatTrackRecord({"END", "", "", "", "", ""});

class InterruptedEdit : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    FakeUserInterface ui;
    Session session;
    std::vector<TrackRecord> melody;

    void SetUp() override
    {
        session.title = "Sonata";
        session.fileDirectory = scratch.Path().string();
        session.pieceDirectory = (scratch.Path() / "Sonata.PCR").string();
        fs::create_directory(session.pieceDirectory);
        session.piece.header.itemsPerTrack = 32000;
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        session.fileOpenFlag = true;
        for (int i = 0; i < 100; ++i) {
            melody.push_back(Numbered(i));
        }
        WriteBytes(TrackPath(2), RecordsBytes(melody) + endBytes);
        session.piece.itemCount[2] = static_cast<int>(melody.size());
    }

    fs::path TrackPath(int track) const
    {
        return PiecePaths::InPieceDirectory(session.pieceDirectory, session.title).TrackFile(track);
    }

    EditJournal Journal() const
    {
        EditJournal journal(PiecePaths::InPieceDirectory(session.pieceDirectory, session.title));
        journal.Load();
        return journal;
    }

    // A journal entry for inserting block at position 51 of track 2, written
    // as Begin writes it, with none of it applied yet.
    JournalEntry PendingInsert(const std::vector<TrackRecord>& block)
    {
        std::vector<TrackRecord> after(melody.begin(), melody.begin() + 50);
        after.insert(after.end(), block.begin(), block.end());
        after.insert(after.end(), melody.begin() + 50, melody.end());
        const std::string oldBytes = FileBytes(TrackPath(2));
        const std::string newBytes = RecordsBytes(after) + endBytes;
        JournalEntry entry;
        entry.description = "Insert Items";
        JournalRegion region;
        region.track = 2;
        region.first = 51;
        region.oldRecords = 101;
        region.newRecords = static_cast<int>(after.size()) + 1;
        region.oldBytes = oldBytes.substr(50 * 27);
        region.newBytes = newBytes.substr(50 * 27);
        entry.regions.push_back(region);
        EditJournal journal = Journal();
        EXPECT_TRUE(journal.Begin(entry).Ok());
        return entry;
    }
};

TEST_F(InterruptedEdit, AHalfWrittenEditIsRolledBackAndTheUserTold)
{
    const std::string before = FileBytes(TrackPath(2));
    const JournalEntry entry = PendingInsert(std::vector<TrackRecord>(30, Numbered(7)));
    // The kill came after part of the new records reached the file.
    std::string half = before;
    half.replace(50 * 27, 27 * 10, entry.regions[0].newBytes.substr(0, 27 * 10));
    half += entry.regions[0].newBytes.substr(before.size() - 50 * 27, 27 * 5);
    WriteBytes(TrackPath(2), half);

    const std::vector<int> tracks = RecoverInterruptedEdit(session.pieceDirectory, session.title, ui);
    EXPECT_EQ(tracks, std::vector<int>{2});
    EXPECT_EQ(FileBytes(TrackPath(2)), before);
    EXPECT_EQ(ui.LastMessage().text, InterruptedEditText("Insert Items"));
    // Rolled back means gone: there is nothing to undo and nothing left to recover.
    EXPECT_EQ(Journal().LastDone(), nullptr);
    ui.messages.clear();
    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InterruptedEdit, AnEditWhoseTracksWereAllWrittenIsKeptAndCanBeUndone)
{
    const std::string before = FileBytes(TrackPath(2));
    const JournalEntry entry = PendingInsert({Numbered(1), Numbered(2)});
    std::string complete = before.substr(0, 50 * 27) + entry.regions[0].newBytes;
    WriteBytes(TrackPath(2), complete);

    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), complete);
    session.piece.itemCount[2] = 102;
    ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
    EXPECT_EQ(FileBytes(TrackPath(2)), before);
}

TEST_F(InterruptedEdit, AJournalSlotHalfOverwrittenIsIgnored)
{
    const std::string before = FileBytes(TrackPath(2));
    (void)PendingInsert({Numbered(1)});
    const fs::path slot = fs::path(session.pieceDirectory) / EditJournal::folderName / "edit0";
    std::string bytes = FileBytes(slot);
    // The old entry's bytes still stand behind the part of the new one that got written.
    const std::size_t payload = bytes.find("\nend\n") + 5;
    bytes[payload + 30] = bytes[payload + 30] == 'X' ? 'Y' : 'X';
    WriteBytes(slot, bytes);
    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), before);
}

// A child process inserts a large block into the middle of a track again and
// again and is killed at random moments; after each kill the track must read
// exactly as after some number of whole inserts.
TEST_F(InterruptedEdit, KilledInTheMiddleOfALargeInsertThePieceOpensAsBefore)
{
    const int block = 4000;
    std::mt19937 random(20261220);
    int survived = 0;
    int rolledBack = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FakeUserInterface quiet;
            for (;;) {
                Session piece;
                piece.title = session.title;
                piece.pieceDirectory = session.pieceDirectory;
                piece.piece.header.itemsPerTrack = 32000;
                if (!AllocatePiece(piece.piece).Ok()) {
                    _exit(2);
                }
                std::vector<TrackRecord> records;
                if (!ReadTrackFile(TrackPath(2), records).Ok()) {
                    _exit(3);
                }
                piece.piece.itemCount[2] = static_cast<int>(records.size()) - 1;
                if (piece.piece.itemCount[2] + block >= 32000) {
                    _exit(0);
                }
                EditTransaction edit(piece, quiet, "Insert Items");
                edit.Splice(2, 51, 0, std::vector<TrackRecord>(block, Numbered(round)));
                if (!edit.Commit(CompiledUpdate::MoveWithRecords)) {
                    _exit(4);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "child ended with " << status;

        rolledBack += RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty() ? 0 : 1;
        std::vector<TrackRecord> records;
        ASSERT_TRUE(ReadTrackFile(TrackPath(2), records).Ok()) << "after kill " << round;
        ASSERT_FALSE(records.empty());
        ASSERT_EQ(records.back().noteName, "END");
        const auto count = static_cast<int>(records.size()) - 1;
        ASSERT_EQ((count - 100) % block, 0) << "a partial insert is left after kill " << round;
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(records[static_cast<std::size_t>(i)], melody[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(records[static_cast<std::size_t>(count - 50 + i)], melody[static_cast<std::size_t>(50 + i)]);
        }
        const EditJournal journal = Journal();
        for (const JournalEntry& entry : journal.Entries()) {
            EXPECT_NE(entry.state, JournalState::Pending);
        }
        ++survived;
    }
    EXPECT_EQ(survived, 30);
    RecordProperty("rolledBack", rolledBack);
    std::printf("kills survived: %d, edits rolled back: %d\n", survived, rolledBack);
}

}  // namespace
}  // namespace sorvanta::testing
