#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "EntryFixture.h"
#include "midi/EventLists.h"
#include "midi/MidiFileWriter.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "storage/ReplaceFile.h"
#include "storage/StrayTemporaries.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

constexpr int SaveEvery = 4;  // items accepted between a Save and a Make .MID file

std::uint32_t BigEndian(const std::string& bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// A whole MIDI file: its chunks reach exactly to the ten closing bytes.
bool IsCompleteMidiFile(const std::string& file)
{
    if (file.size() < 24 || file.compare(0, 4, "MThd") != 0) {
        return false;
    }
    std::size_t at = 14;
    for (std::uint32_t c = 0; c < BigEndian(file, 10, 2); ++c) {
        if (at + 8 > file.size() || file.compare(at, 4, "MTrk") != 0) {
            return false;
        }
        at += 8 + BigEndian(file, at + 4, 4);
    }
    return at + 10 == file.size() && file.compare(at, 10, std::string(10, '\x1A')) == 0;
}

// The program at work on a piece, killed at random moments: the entry screen
// accepts items one after the other, and every few items the piece is saved
// and its .MID file made. Whenever it dies, what it had finished is on disk
// whole, and the next run cleans up after it.
class KilledWhileWriting : public testing::EntryFixture {
protected:
    PiecePaths Paths() const { return PiecePaths::InPieceDirectory(session.pieceDirectory, session.title); }
    fs::path MidiFile() const { return fs::path(session.pieceDirectory) / (session.title + ".MID"); }

    void SaveAndMakeMidiFile()
    {
        if (!WriteHeaderFile(Paths().HeaderFile(), session.piece, session.fileDirectory).Ok()) {
            _exit(3);
        }
        EventLists lists;
        BuildEventLists(session.piece, lists);
        MidiFileRequest request;
        request.pieceTempo = session.piece.header.tempo;
        request.settings = MidiSettings::Defaults(session.piece.header.ppqn);
        const MidiFileBytes bytes = BuildMidiFile(session.piece, lists, request);
        if (!bytes.Ok() || !ReplaceFile(MidiFile(), bytes.bytes).Ok()) {
            _exit(4);
        }
    }

    // In the child: opens track 2 after its last item and accepts quarter
    // notes until it is killed, telling the parent each count on disk.
    [[noreturn]] void Work(int report, int accepted)
    {
        session.trackSelection.assign(16, '0');
        session.trackSelection[1] = '1';
        if (!RecalculateTracks(session, ui).Ok()) {
            _exit(2);
        }
        EnterAt(2, accepted + 1);
        TypeItem("1", "C", "4", "q", "64");
        for (int count = accepted + 1;; ++count) {
            if (count > accepted + 1) {
                Key(EntryKey::F12);  // the fields stay preset: F12 repeats the note
            }
            if (session.piece.itemCount[2] != count) {
                _exit(5);
            }
            if (write(report, &count, sizeof count) != sizeof count) {
                _exit(6);
            }
            if (count % SaveEvery == 0) {
                SaveAndMakeMidiFile();
            }
        }
    }
};

TEST_F(KilledWhileWriting, LosesNoAcceptedItemAndLeavesNoHalfFileOrTemporary)
{
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> lifetime(2000, 40000);  // microseconds
    int accepted = 0;
    int survived = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            Work(pipeEnds[1], accepted);
        }
        close(pipeEnds[1]);
        // Every other kill waits for the worker's first item, so accepts are
        // killed however slowly a loaded machine opens the piece.
        if (round % 2 == 1) {
            int first = 0;
            ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
            accepted = std::max(accepted, first);
        }
        usleep(static_cast<useconds_t>(lifetime(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the worker stopped by itself, status " << WEXITSTATUS(status);
        for (int count; read(pipeEnds[0], &count, sizeof count) == sizeof count;) {
            accepted = std::max(accepted, count);
        }
        close(pipeEnds[0]);

        // Every item accepted before the kill is in the track file, followed
        // at most by the one being accepted when it came.
        std::vector<TrackRecord> records;
        ASSERT_TRUE(ReadTrackFile(TrackPath(2), records).Ok());
        const auto end = std::find_if(records.begin(), records.end(),
                                      [](const TrackRecord& r) { return r.noteName == "END"; });
        const int onDisk = static_cast<int>(end - records.begin());
        ASSERT_GE(onDisk, accepted);
        ASSERT_LE(onDisk, accepted + 1);
        for (int i = 0; i < onDisk; ++i) {
            ASSERT_EQ(records[static_cast<std::size_t>(i)].noteName, "C");
        }
        accepted = onDisk;

        // The header file and the .MID are each a whole file of some Save.
        if (fs::exists(Paths().HeaderFile())) {
            Piece opened;
            const HeaderReadResult read = ReadHeaderFile(Paths().HeaderFile(), opened, PieceDefaults{}, ui);
            ASSERT_TRUE(read.Ok()) << read.DamageText();
            ASSERT_EQ(opened.itemCount[2] % SaveEvery, 0);
            ASSERT_LE(opened.itemCount[2], accepted);
        }
        if (fs::exists(MidiFile())) {
            ASSERT_TRUE(IsCompleteMidiFile(testing::FileBytes(MidiFile())));
        }

        // The piece opens, and the next write into its directory leaves no
        // temporary behind.
        session.trackSelection.assign(16, '0');
        session.trackSelection[1] = '1';
        ASSERT_TRUE(RecalculateTracks(session, ui).Ok());
        ASSERT_EQ(session.piece.itemCount[2], accepted);
        if (fs::exists(Paths().HeaderFile())) {
            ASSERT_TRUE(ReplaceFile(Paths().HeaderFile(), testing::FileBytes(Paths().HeaderFile())).Ok());
        } else {
            RemoveStrayTemporaries(session.pieceDirectory);  // what such a write does first
        }
        for (const std::string& name : testing::EntryNames(session.pieceDirectory)) {
            EXPECT_FALSE(TemporaryFileOwner(name)) << name << " left behind";
        }
        ++survived;
    }
    EXPECT_EQ(survived, 50);
    EXPECT_GE(accepted, 25) << "the worker hardly ran";
    RecordProperty("killsSurvived", survived);
    RecordProperty("itemsAccepted", accepted);
    std::printf("kills survived: %d, items accepted: %d\n", survived, accepted);
}

}  // namespace
}  // namespace sorvanta
