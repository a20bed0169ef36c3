// sorvanta-cli edit, undo and redo: the entry screen's edits for scripts,
// on the window's journal, with the exit codes scripts rely on.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/CliTrackFixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::RunCli;
using testing::TrackRecordBytes;

// Gives each test a track 2 of known content; the tests then compare the track file's bytes, not a
// parsed form of it.
class EditCommand : public testing::CliTrackFixture {
protected:
    void SetUp() override
    {
        // Eight quarter notes from C up to the next C, four to a bar: i / 4 + 1 gives bar 1 for i
        // = 0 to 3 and bar 2 for i = 4 to 7.
        std::string bytes;
        for (int i = 0; i < 8; ++i) {
            bytes += TrackRecordBytes(std::string(1, "CDEFGABC"[i]), "4", "q", "64", std::to_string(i / 4 + 1));
        }
        WriteTrack2(bytes);
    }

    // Items count from 1 and each takes 27 bytes, so item 3 starts at byte 54. An item well past
    // the end makes substr throw.
    std::string Record(int n) const { return FileBytes(track2).substr(static_cast<std::size_t>(n - 1) * 27, 27); }
};

TEST_F(EditCommand, EditsAreWrittenAndUndoneByteForByte)
{
    const std::string before = FileBytes(track2);
    // Two items go in before item 3. They are blank but for the 64, and the old item 3, the E,
    // becomes item 5.
    const auto inserted = RunCli({"edit", "insert-items", piece.string(), "--track=2", "--item", "3", "--count", "2"});
    ASSERT_EQ(inserted.exitCode, 0) << inserted.err;
    EXPECT_NE(inserted.out.find("Track 2: 10 items\n"), std::string::npos) << inserted.out;
    EXPECT_EQ(Record(3), TrackRecordBytes("", "", "", "64", ""));
    EXPECT_EQ(Record(5), TrackRecordBytes("E", "4", "q", "64", "1"));

    const auto revised = RunCli({"edit", "revise-bar-numbers", piece.string(), "--track", "2", "--from-item", "5",
                                 "--to-item", "10", "--offset", "10"});
    ASSERT_EQ(revised.exitCode, 0) << revised.err;
    // Item 10 is the last of the original eight, moved down by two; its bar 2 plus the offset 10
    // gives 12.
    EXPECT_EQ(Record(10), TrackRecordBytes("C", "4", "q", "64", "12"));
    const std::string afterRevise = FileBytes(track2);

    // Undo goes backwards, the latest edit first: this call takes back the bar numbers and the
    // next one the insertion. Each RunCli call names the piece anew, so the history has to outlast
    // a single command.
    const auto undone = RunCli({"undo", piece.string()});
    ASSERT_EQ(undone.exitCode, 0) << undone.err;
    EXPECT_EQ(undone.out.substr(0, undone.out.find('\n')), "Undone: Revise Bar Numbers");
    ASSERT_EQ(RunCli({"undo", piece.string()}).exitCode, 0);
    EXPECT_EQ(FileBytes(track2), before);

    // Both edits are taken back by now. An empty history is a refusal with exit code 1, not a
    // usage error.
    const auto nothing = RunCli({"undo", piece.string()});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.err, "Undo: There is nothing to undo.\n");

    // Two redos repeat the two edits in their first order; the third finds nothing left and exits
    // with 1.
    ASSERT_EQ(RunCli({"redo", piece.string()}).exitCode, 0);
    ASSERT_EQ(RunCli({"redo", piece.string()}).exitCode, 0);
    EXPECT_EQ(FileBytes(track2), afterRevise);
    EXPECT_EQ(RunCli({"redo", piece.string()}).exitCode, 1);
}

// A machine that stops may leave the last edits in the journal alone: the
// commands that read the track files write them again first, as Open does.
TEST_F(EditCommand, ScriptsReadTheTracksAsOpenWouldRecoverThemAfterACrash)
{
    const std::string before = FileBytes(track2);
    const auto revised = RunCli({"edit", "revise-bar-numbers", piece.string(), "--track", "2", "--from-item", "5",
                                 "--to-item", "8", "--offset", "10"});
    ASSERT_EQ(revised.exitCode, 0) << revised.err;
    const std::string after = FileBytes(track2);
    // If the edit had left the file as it was, the recovery checked below could not be told from
    // doing nothing.
    ASSERT_NE(after, before);
    // The edit as committed to the journal (the state byte of the first
    // block) with the track write lost.
    const fs::path blocks = piece / ".journal" / "ahead";
    std::string journal = FileBytes(blocks);
    // The first line takes 16 characters with its newline, which puts the state letter at index
    // 16. Checking the start first makes sure that the next statement changes that letter and not
    // some other byte.
    ASSERT_EQ(journal.substr(0, 18), "SORVANTA EDIT 3\nD\n");
    journal[16] = 'C';
    for (const char* command : {"recalc", "balance"}) {
        SCOPED_TRACE(command);
        // Both files are put back for each command, because the first command has already written
        // the track again and the second would otherwise find nothing to recover.
        testing::WriteBytes(blocks, journal);
        testing::WriteBytes(track2, before);
        const auto run = RunCli({command, piece.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The recovery must also be silent: scripts see no message, only the finished edit in the
        // track file.
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(FileBytes(track2), after);
    }
}

TEST_F(EditCommand, ExitCodesTellRefusalsFromUsageErrors)
{
    const std::string before = FileBytes(track2);
    // The dividing line between the codes: a well formed option whose value is refused gives 1,
    // even if the value is no number, as with "two". An option that is unknown or lacks its value
    // gives 2. In each case the track file must stay as it was.
    struct Case {
        const char* name;
        std::vector<std::string> words;
        int exitCode;
    } cases[] = {
        {"count too large", {"--track", "2", "--item", "3", "--count", "40000"}, 1},
        {"count not a number", {"--track", "2", "--item", "3", "--count", "two"}, 1},
        {"no such item", {"--track", "2", "--item", "30", "--count", "1"}, 1},
        {"no such track", {"--track", "17", "--item", "1", "--count", "1"}, 1},
        {"unknown option", {"--track", "2", "--item", "3", "--count", "1", "--colour", "red"}, 2},
        {"missing value", {"--track", "2", "--item", "3", "--count"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> words{"edit", "insert-items", piece.string()};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const auto run = RunCli(words);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // The wording is left open here; it is enough that a refusal says something on the error
        // stream and nothing on the output.
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(FileBytes(track2), before);
    }
    EXPECT_EQ(RunCli({"edit", "no-such-edit", piece.string()}).exitCode, 2);

    // The range is given as a start and a count here, where the tests above use --to-item. The bar
    // number 10000 is refused as a value, so the code is 1.
    const auto bar = RunCli({"edit", "revise-bar-numbers", piece.string(), "--track", "2", "--from-item", "1",
                             "--count", "2", "--bar", "10000"});
    EXPECT_EQ(bar.exitCode, 1);
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // beginning of the message.
    EXPECT_EQ(bar.err.rfind("Revise Bar Numbers: Bar Number was not accepted", 0), 0u) << bar.err;
    EXPECT_EQ(FileBytes(track2), before);
}

TEST_F(EditCommand, HelpListsTheEditsAndEachEditsOptions)
{
    const auto list = RunCli({"edit", "--help"});
    EXPECT_EQ(list.exitCode, 0);
    for (const char* edit : {"insert-items", "delete-items", "revise-bar-numbers"}) {
        EXPECT_NE(list.out.find(edit), std::string::npos) << edit;
    }
    const auto one = RunCli({"edit", "delete-items", "--help"});
    EXPECT_EQ(one.exitCode, 0);
    for (const char* option : {"--track", "--item", "--count", "--yes", "--grow"}) {
        EXPECT_NE(one.out.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace sorvanta
