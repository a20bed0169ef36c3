// An edit cut short, by a crash or a kill, never leaves a piece half-edited:
// the next Open rolls it back from the journal, or finishes it when every
// track was already written.
#include <array>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "commands/RecoverInterruptedEdit.h"
#include "commands/SaveChanges.h"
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

// The form every Accept takes: the entry written ahead, Committed, and the
// track records written after it without a sync of their own.
class WrittenAhead : public InterruptedEdit {
protected:
    std::optional<EditJournal> journal;

    void SetUp() override
    {
        InterruptedEdit::SetUp();
        journal.emplace(PiecePaths::InPieceDirectory(session.pieceDirectory, session.title));
        journal->Load();
    }

    // Item `first` of track 2 becomes record, as Accept makes it; at the end
    // marker the item is appended and the marker follows it.
    JournalEntry Accept(int first, const TrackRecord& record)
    {
        const std::string before = FileBytes(TrackPath(2));
        const int oldRecords = static_cast<int>(before.size() / 27);
        JournalRegion region;
        region.track = 2;
        region.first = first;
        region.oldRecords = oldRecords;
        region.newBytes = FormatTrackRecord(record) + (first == oldRecords ? endBytes : "");
        region.newRecords = std::max(oldRecords, first - 1 + static_cast<int>(region.newBytes.size() / 27));
        region.oldBytes = before.substr(static_cast<std::size_t>(first - 1) * 27, region.newBytes.size());
        JournalEntry entry;
        entry.description = "Accept Item";
        entry.regions.push_back(region);
        EXPECT_TRUE(journal->WriteAhead(entry).Ok());
        EXPECT_TRUE(journal->Apply(entry, JournalSide::New, TrackSync::Later).Ok());
        return entry;
    }

    std::vector<JournalState> StatesOnDisk() const
    {
        std::vector<JournalState> states;
        const EditJournal onDisk = Journal();
        for (const JournalEntry& entry : onDisk.Entries()) {
            states.push_back(entry.state);
        }
        return states;
    }
};

// What a machine that stopped may leave of two accepts whose records were
// never synced: the track file as before them with any of their writes.
TEST_F(WrittenAhead, OpenWritesCommittedEditsAgainFromWhateverReachedTheDisk)
{
    const std::string before = FileBytes(TrackPath(2));
    const JournalEntry edit = Accept(10, Numbered(5000));     // an item changed in place
    const std::string afterEdit = FileBytes(TrackPath(2));
    const JournalEntry append = Accept(101, Numbered(6000));  // one appended over the end marker
    const std::string after = FileBytes(TrackPath(2));
    ASSERT_EQ(StatesOnDisk(), (std::vector{JournalState::Committed, JournalState::Committed}));

    auto written = [](std::string bytes, const JournalEntry& entry) {
        const JournalRegion& region = entry.regions[0];
        return bytes.replace(static_cast<std::size_t>(region.first - 1) * 27, region.newBytes.size(),
                             region.newBytes);
    };
    const struct {
        const char* reachedTheDisk;
        std::string track;
    } cases[] = {
        {"neither write", before},
        {"the first write only", written(before, edit)},
        {"the second write only", written(before, append)},
        {"both writes", after},
    };
    const fs::path keptJournal = scratch.Path() / "journal";
    fs::copy(fs::path(session.pieceDirectory) / EditJournal::folderName, keptJournal);
    for (const auto& crash : cases) {
        SCOPED_TRACE(crash.reachedTheDisk);
        fs::remove_all(fs::path(session.pieceDirectory) / EditJournal::folderName);
        fs::copy(keptJournal, fs::path(session.pieceDirectory) / EditJournal::folderName);
        WriteBytes(TrackPath(2), crash.track);
        ui.messages.clear();

        EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(FileBytes(TrackPath(2)), after);
        EXPECT_EQ(StatesOnDisk(), (std::vector{JournalState::Done, JournalState::Done}));
        // Both are in the history, the last one first.
        session.journal.reset();
        session.piece.itemCount[2] = 101;
        ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
        EXPECT_EQ(FileBytes(TrackPath(2)), afterEdit);
        ASSERT_EQ(UndoLastEdit(session, ui).outcome, UndoOutcome::Done);
        EXPECT_EQ(FileBytes(TrackPath(2)), before);
    }
}

// An edit of the track between two committed ones whose entry is gone
// (written over since, which synced its track first): the track held on
// disk what it left, so recovery starts from the edit after it.
TEST_F(WrittenAhead, AnEditWrittenOverBetweenTwoCommittedOnesIsTakenAsOnTheDisk)
{
    (void)Accept(10, Numbered(5000));
    const JournalEntry overwritten = Accept(10, Numbered(5001));
    (void)Accept(11, Numbered(5002));
    const std::string after = FileBytes(TrackPath(2));
    const fs::path blocks = fs::path(session.pieceDirectory) / EditJournal::folderName / "ahead";
    std::string journalBytes = FileBytes(blocks);
    journalBytes.replace(static_cast<std::size_t>(overwritten.slot) * 4096, 4096, std::string(4096, '\n'));
    WriteBytes(blocks, journalBytes);

    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), after);
    EXPECT_EQ(StatesOnDisk(), (std::vector{JournalState::Done, JournalState::Done}));
}

TEST_F(WrittenAhead, ATrackChangedSinceIsLeftAsFoundAndTheUserTold)
{
    const std::string before = FileBytes(TrackPath(2));
    (void)Accept(101, Numbered(6000));
    // The accept never reached the disk, and the file was edited by hand.
    std::string changed = before;
    changed.replace(4 * 27, 27, FormatTrackRecord({"G", "3", "h", "0", "90", "1"}));
    WriteBytes(TrackPath(2), changed);

    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), changed);
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.LastMessage().text, UnfinishedEditsText(2, "Accept Item"));
    // The edit is out of the history, and the next Open has nothing to say.
    EXPECT_EQ(Journal().LastDone(), nullptr);
    ui.messages.clear();
    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), changed);
}

TEST_F(WrittenAhead, AnEntryCutShortWhileItWasWrittenIsDropped)
{
    const std::string before = FileBytes(TrackPath(2));
    const JournalEntry entry = Accept(101, Numbered(6000));
    WriteBytes(TrackPath(2), before);  // the track was never written
    const fs::path blocks = fs::path(session.pieceDirectory) / EditJournal::folderName / "ahead";
    std::string bytes = FileBytes(blocks);
    const std::size_t payload = bytes.find("\nend\n", static_cast<std::size_t>(entry.slot) * 4096) + 5;
    bytes[payload + 3] = bytes[payload + 3] == 'X' ? 'Y' : 'X';
    WriteBytes(blocks, bytes);

    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), before);
    EXPECT_EQ(Journal().LastDone(), nullptr);
}

// The journal keeps its file of written-ahead blocks open between edits; a
// folder removed meanwhile is made again, so an accept's entry is never
// written into a file that no longer has a name.
TEST_F(WrittenAhead, AJournalFolderRemovedWhileThePieceIsOpenIsMadeAgain)
{
    (void)Accept(10, Numbered(5000));
    fs::remove_all(fs::path(session.pieceDirectory) / EditJournal::folderName);
    const std::string afterFirst = FileBytes(TrackPath(2));
    (void)Accept(101, Numbered(6000));
    const std::string after = FileBytes(TrackPath(2));
    ASSERT_EQ(StatesOnDisk(), std::vector{JournalState::Committed});

    WriteBytes(TrackPath(2), afterFirst);  // the second accept's track write never reached the disk
    EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FileBytes(TrackPath(2)), after);
}

// A journal block written ahead may hold the only copy of its records:
// before it is reused, its track is synced, and the edits of that track
// since are settled with it; a track that cannot be synced keeps the block
// as it is. The blocks outlast the history, so that this sync is rare.
TEST_F(WrittenAhead, ABlockIsReusedOnlyOnceItsTrackIsSynced)
{
    auto accept = [&](int track, int item) {
        EditTransaction edit(session, ui, "Accept Item");
        edit.Splice(track, item, 0, std::array{Numbered(item)});
        return edit.Commit(CompiledUpdate::MoveWithRecords);
    };
    for (int i = 0; i < EditJournal::blockCount; ++i) {
        ASSERT_TRUE(accept(2, 101 + i));
    }
    EXPECT_EQ(StatesOnDisk(), std::vector<JournalState>(EditJournal::blockCount, JournalState::Committed));

    // Track 2 cannot be synced: an edit of track 3 may not take the block
    // of the first accept.
    const fs::path aside = scratch.Path() / "aside";
    fs::rename(TrackPath(2), aside);
    fs::create_directory(TrackPath(2));
    EXPECT_FALSE(accept(3, 1));
    EXPECT_FALSE(ui.messages.empty());
    const EditJournal unchanged = Journal();
    ASSERT_EQ(unchanged.Entries().size(), static_cast<std::size_t>(EditJournal::blockCount));
    EXPECT_EQ(unchanged.Entries().front().sequence, 1U);
    EXPECT_TRUE(unchanged.ReadWhole(unchanged.Entries().front()));
    EXPECT_FALSE(fs::exists(TrackPath(3)));

    fs::remove(TrackPath(2));
    fs::rename(aside, TrackPath(2));
    ASSERT_TRUE(accept(3, 1));
    EXPECT_EQ(Journal().Entries().front().sequence, 2U);
    // The sync settled every accept of track 2 (marked on disk at the next
    // Save), so the next blocks are taken without another; the journal in
    // memory keeps no more of them than the history.
    std::vector<JournalState> expected(EditJournal::historyLength - 1, JournalState::Done);
    expected.push_back(JournalState::Committed);
    const auto statesInMemory = [&] {
        std::vector<JournalState> states;
        for (const JournalEntry& entry : session.journal->Entries()) {
            states.push_back(entry.state);
        }
        return states;
    };
    EXPECT_EQ(statesInMemory(), expected);

    // As new accepts push the settled ones out of the history one by one,
    // each is forgotten; the committed one stays for recovery.
    for (int i = 0; i < EditJournal::historyLength; ++i) {
        ASSERT_TRUE(accept(3, 2 + i));
    }
    EXPECT_EQ(statesInMemory(), std::vector<JournalState>(EditJournal::historyLength + 1, JournalState::Committed));
}

// Also the edits that have left the history since they were written: the
// first few, on a track the history no longer names.
TEST_F(WrittenAhead, SaveSyncsTheTracksAndMarksTheirEditsDone)
{
    const int older = 5;
    const int accepts = EditJournal::historyLength + older;
    for (int i = 0; i < accepts; ++i) {
        EditTransaction edit(session, ui, "Accept Item");
        if (i < older) {
            edit.Splice(3, i + 1, 0, std::array{Numbered(i)});
        } else {
            edit.Splice(2, 101 + i, 0, std::array{Numbered(i)});
        }
        ASSERT_TRUE(edit.Commit(CompiledUpdate::MoveWithRecords));
    }
    EXPECT_EQ(StatesOnDisk(), std::vector<JournalState>(accepts, JournalState::Committed));
    session.headerPath = PiecePaths::InPieceDirectory(session.pieceDirectory, session.title).HeaderFile().string();
    ASSERT_TRUE(FileSave(session, ui));
    EXPECT_EQ(StatesOnDisk(), std::vector<JournalState>(accepts, JournalState::Done));
}

// Small edits, each written ahead, under random kills: every edit that
// returned is in the track, and at most the one under way when the kill
// came besides.
TEST_F(InterruptedEdit, KilledBetweenSmallEditsThePieceOpensWithEveryFinishedOne)
{
    auto expectedAfter = [&](int edits) {
        std::vector<TrackRecord> records = melody;
        for (int k = 1; k <= edits; ++k) {
            records[static_cast<std::size_t>(k % 100)] = Numbered(1000 + k);
        }
        return RecordsBytes(records) + endBytes;
    };
    std::mt19937 random(20261221);
    int finished = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            FakeUserInterface quiet;
            session.journal.reset();
            for (int k = finished + 1;; ++k) {
                EditTransaction edit(session, quiet, "Accept Item");
                edit.Replace(2, k % 100 + 1, std::array{Numbered(1000 + k)});
                if (!edit.Commit(CompiledUpdate::MoveWithRecords) || write(pipeEnds[1], &k, sizeof k) != sizeof k) {
                    _exit(4);
                }
            }
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << status;
        for (int k; read(pipeEnds[0], &k, sizeof k) == sizeof k;) {
            finished = std::max(finished, k);
        }
        close(pipeEnds[0]);

        EXPECT_TRUE(RecoverInterruptedEdit(session.pieceDirectory, session.title, ui).empty());
        const std::string track = FileBytes(TrackPath(2));
        if (track == expectedAfter(finished + 1)) {
            ++finished;
        }
        ASSERT_EQ(track, expectedAfter(finished));
        const EditJournal journal = Journal();
        for (const JournalEntry& entry : journal.Entries()) {
            EXPECT_NE(entry.state, JournalState::Committed);
        }
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_GT(finished, 20) << "the child hardly ran";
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
