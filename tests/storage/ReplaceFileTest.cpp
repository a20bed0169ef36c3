/*
 * Checks how a file gets new contents without ever being seen half written. FileReplacement does
 * it in steps, Begin, Write for each piece and then Commit, while ReplaceFile takes the whole
 * contents in one call. The new bytes go to a temporary beside the target, whose name carries the
 * pid of its writer; that pid lets a later replacement clear away what a dead process left. The
 * tests therefore look at the directory listing as well as at the target's contents.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "storage/FileReplacement.h"
#include "storage/ReplaceFile.h"
#include "storage/StrayTemporaries.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces)
{
    testing::ScratchDirectory scratch;
    const fs::path target = scratch.Path() / "sorvanta.ini";
    testing::WriteBytes(target, "[sorvanta]\r\nold=1\r\n");
    // Read and write for the owner alone is narrower than what a new file commonly gets, so
    // permissions that were not carried over would show.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(ReplaceFile(target, "[sorvanta]\r\nnew=2\r\n").Ok());

    EXPECT_EQ(testing::FileBytes(target), "[sorvanta]\r\nnew=2\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFile, CreatesAMissingFileAndLeavesNothingBesideIt)
{
    testing::ScratchDirectory scratch;
    const fs::path target = scratch.Path() / "NEW.MID";

    ASSERT_TRUE(ReplaceFile(target, "MThd").Ok());

    EXPECT_EQ(testing::FileBytes(target), "MThd");
    // The temporary must have become the target itself, with no second entry left.
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"NEW.MID"});
}

// Even where the system would let the rename through (a writable directory,
// or root), a file the user made read-only is kept as it is.
TEST(ReplaceFile, RefusesAFileMadeReadOnlyAndWritesNothing)
{
    testing::ScratchDirectory scratch;
    const fs::path target = scratch.Path() / "NOCTURNE.MID";
    testing::WriteBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const FileWriteResult result = ReplaceFile(target, "new");

    EXPECT_FALSE(result.Ok());
    // The refusal is marked as such, so a caller can tell a read-only file from a failed write.
    EXPECT_TRUE(result.readOnly);
    EXPECT_EQ(testing::FileBytes(target), "old");
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"NOCTURNE.MID"});
}

// The pid of a process that has ended (and been reaped).
pid_t EndedProcess()
{
    const pid_t child = fork();
    if (child == 0) {
        // _exit ends the child without running the exit handlers or flushing the output buffers it
        // copied from the test process.
        _exit(0);
    }
    // Until it is waited for, an ended child still holds its pid and would count as existing.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(ReplaceFile, RemovesOnlyTheTemporariesOfProcessesThatNoLongerRun)
{
    testing::ScratchDirectory scratch;
    const fs::path dir = scratch.Path();
    const pid_t ended = EndedProcess();
    const std::string endedTemporary = TemporaryFileName(dir / "A.PCR", ended, 3);
    // The parent process serves as another program that is surely running while the test does.
    const std::string runningTemporary = TemporaryFileName(dir / "A.PCR", getppid(), 1);
    testing::WriteBytes(endedTemporary, "left by a killed run");
    // The cleaning covers the directory and not just the target's own leftovers: A.MID is not the
    // file replaced below.
    testing::WriteBytes(TemporaryFileName(dir / "A.MID", ended, 12), "so was this");
    testing::WriteBytes(runningTemporary, "still being written");
    // Look-alikes: another name, and a folder and a link of a temporary's name.
    const std::vector<std::string> kept = {"A.new-x-1", "A.new-12", "notes.new-" + std::to_string(ended) + "-1x",
                                           ".journal"};
    for (const std::string& name : kept) {
        testing::WriteBytes(dir / name, "mine");
    }
    // The folder and the link carry the pid of an ended process too, so their names alone would
    // have them removed. What saves them is that they are not regular files.
    fs::create_directory(TemporaryFileName(dir / "folder", ended, 1));
    fs::create_symlink("A.PCR", TemporaryFileName(dir / "link", ended, 1));

    ASSERT_TRUE(ReplaceFile(dir / "A.PCR", "header").Ok());

    EXPECT_FALSE(fs::exists(endedTemporary));
    EXPECT_FALSE(fs::exists(TemporaryFileName(dir / "A.MID", ended, 12)));
    EXPECT_TRUE(fs::exists(runningTemporary));
    for (const std::string& name : kept) {
        EXPECT_EQ(testing::FileBytes(dir / name), "mine") << name;
    }
    EXPECT_TRUE(fs::is_directory(TemporaryFileName(dir / "folder", ended, 1)));
    EXPECT_TRUE(fs::is_symlink(TemporaryFileName(dir / "link", ended, 1)));
}

TEST(FileReplacement, PutsThePiecesInTheTargetsPlaceOnlyOnCommit)
{
    testing::ScratchDirectory scratch;
    const fs::path target = scratch.Path() / "SONATA.MID";
    testing::WriteBytes(target, "old");
    FileReplacement replacement(target);
    ASSERT_TRUE(replacement.Begin().Ok());
    ASSERT_TRUE(replacement.Write("MThd"));
    // This piece is far larger than the first, so the order and completeness of the contents are
    // checked across writes of unequal size.
    ASSERT_TRUE(replacement.Write(std::string(100000, 'x')));
    EXPECT_EQ(testing::FileBytes(target), "old") << "not replaced before the commit";

    ASSERT_TRUE(replacement.Commit().Ok());

    EXPECT_EQ(testing::FileBytes(target), "MThd" + std::string(100000, 'x'));
    EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"SONATA.MID"});
}

// Every way a replacement can end short of its commit leaves the old file
// as it was and nothing beside it.
TEST(FileReplacement, AReplacementThatEndsShortLeavesTheOldFileAndNoTemporary)
{
    struct Case {
        const char* name;
        // Each function gets a replacement that has begun and brings it to its end, returning what
        // the commit reports, or an empty result if there is no commit.
        std::function<FileWriteResult(FileReplacement&)> end;
        int errorNumber;  // what the end reports; 0 for an end that reports nothing
    };
    const Case cases[] = {
        {"given up after some pieces",
         [](FileReplacement& r) {
             EXPECT_TRUE(r.Write("MThd"));
             r.Abandon();
             return FileWriteResult{};
         },
         0},
        {"destroyed without a commit",
         [](FileReplacement& r) {
             EXPECT_TRUE(r.Write("MThd"));
             return FileWriteResult{};
         },
         0},
        {"a write the disk refuses, then more pieces",
         [](FileReplacement& r) {
             // The first 4000 bytes fit under the limit of 4096 and the next 4000 do not. Commit
             // has to report the error of that write, though another one was tried after it. The
             // limit ends with this function, before the files are examined.
             testing::FileSizeLimit limit(4096);
             EXPECT_TRUE(r.Write(std::string(4000, 'a')));
             EXPECT_FALSE(r.Write(std::string(4000, 'b')));
             EXPECT_FALSE(r.Write("c")) << "nothing is written after a failed write";
             return r.Commit();
         },
         EFBIG},
        {"a commit after giving up",
         [](FileReplacement& r) {
             // After giving up there is no open temporary to commit, and the result says so with
             // EBADF.
             r.Abandon();
             return r.Commit();
         },
         EBADF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScratchDirectory scratch;
        const fs::path target = scratch.Path() / "SONATA.MID";
        testing::WriteBytes(target, "old");
        FileWriteResult ended;
        {
            // The block destroys the replacement before the checks, since in the second case it is
            // the destructor that removes the temporary.
            FileReplacement replacement(target);
            ASSERT_TRUE(replacement.Begin().Ok());
            ended = c.end(replacement);
        }
        EXPECT_EQ(ended.errorNumber, c.errorNumber);
        EXPECT_EQ(testing::FileBytes(target), "old");
        EXPECT_EQ(testing::EntryNames(scratch.Path()), std::vector<std::string>{"SONATA.MID"});
    }
}

TEST(FileReplacement, ATargetThatCannotBeReplacedIsRefusedBeforeAnythingIsWritten)
{
    testing::ScratchDirectory scratch;
    const fs::path readOnly = scratch.Path() / "KEPT.MID";
    testing::WriteBytes(readOnly, "old");
    fs::permissions(readOnly, fs::perms::owner_read);
    const fs::path folder = scratch.Path() / "FOLDER.MID";
    fs::create_directory(folder);

    FileReplacement keptFile(readOnly);
    // Begin already refuses, and the calls after it must fail as well, so a caller that overlooks
    // the first result cannot harm the old file.
    EXPECT_TRUE(keptFile.Begin().readOnly);
    EXPECT_FALSE(keptFile.Write("new"));
    EXPECT_FALSE(keptFile.Commit().Ok());
    FileReplacement inFolderPlace(folder);
    // A directory cannot be replaced by a file, and the result explains this in its reason.
    EXPECT_FALSE(inFolderPlace.Begin().reason.empty());
    EXPECT_FALSE(inFolderPlace.Write("new"));

    EXPECT_EQ(testing::FileBytes(readOnly), "old");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(testing::EntryNames(scratch.Path()), (std::vector<std::string>{"FOLDER.MID", "KEPT.MID"}));
}

TEST(TemporaryFileOwner, ReadsThePidOfATemporaryNameOnly)
{
    // A temporary's name is a file name, .new-, the pid, a dash and a number, with nothing after
    // it. The refused names have a pid of 0, a leading zero, ten digits or none at all, or lack
    // the file name or the last number. Being strict matters because a match can get a file
    // deleted.
    struct Case {
        const char* name;
        std::optional<pid_t> owner;
    };
    const Case cases[] = {
        {"NOCTURNE.PCR.new-4242-7", 4242}, {"NOCTURNE.MID.new-1-1", 1}, {"x.new-0-1", std::nullopt},
        {".new-12-1", std::nullopt},       {"A.new-12-", std::nullopt}, {"A.new--1", std::nullopt},
        {"A.new-012-1", std::nullopt},     {"A.new-12-1 ", std::nullopt}, {"A.new-1234567890-1", std::nullopt},
        {"A.PCR", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TemporaryFileOwner(c.name), c.owner) << c.name;
    }
}

}  // namespace
}  // namespace sorvanta
