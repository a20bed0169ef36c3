/*
 * Runs sorvanta-cli on pieces with one thing wrong, either a file on the disk or a value on the
 * command line, and checks the exit code, the start of the error output and that the piece is
 * unchanged. A table holds the cases, and one loop drives them. For each case the fixture builds a
 * fresh piece, the case spoils it, and a snapshot is taken before and after the command. The order
 * matters: the snapshot follows the spoiling, so the damage itself is part of the state to be
 * kept.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/RunCli.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::RunCli;

// Things a user's disk may hold in place of a piece's files, and numbers
// mistyped on the command line: each is refused with a message that names
// the file or the option, and no file of the piece changes.
class BadInputs : public ::testing::Test {
protected:
    // A fresh piece with its header file and .MID made.
    void Reset()
    {
        // Everything an earlier case may have put in the scratch directory goes first. A LOOP.PCR
        // link or a pipe in place of the settings file would otherwise make the next run start
        // from other conditions, and making either again would fail because the name is taken.
        fs::remove_all(piece);
        fs::remove(scratch.Path() / "LOOP.PCR");
        fs::remove(scratch.ProfileFile());
        fs::copy(fs::path(SORVANTA_TEST_DATA) / "golden" / "PRELUDE.PCR", piece);
        // Running recalc here also matters for the case that succeeds: its own recalc finds the
        // work done already, so the header file must come out byte for byte the same.
        ASSERT_EQ(RunCli({"recalc", piece.string()}).exitCode, 0);
        ASSERT_EQ(RunCli({"midi", piece.string()}).exitCode, 0);
    }

    // The bytes of a regular file; for anything else (reading a pipe would
    // block) what it is.
    static std::string Content(const fs::path& file)
    {
        // symlink_status does not follow links, so a link to /dev/zero or to itself is reported as
        // a link and never opened.
        const fs::file_status status = fs::symlink_status(file);
        if (status.type() != fs::file_type::regular) {
            return "<type " + std::to_string(static_cast<int>(status.type())) + ">";
        }
        // The permissions are part of the content, so a command that made a read-only file
        // writable would count as having changed it.
        return FileBytes(file) + "<mode " + std::to_string(static_cast<int>(status.permissions())) + ">";
    }

    // What must be equal before and after a command. The names catch a temporary file left behind
    // or a file removed, and the three contents catch a rewrite in place.
    struct Snapshot {
        std::vector<std::string> names;
        std::string header, midi, track2;
    };
    Snapshot Take() const
    {
        return {testing::EntryNames(piece), Content(header), Content(midi), Content(track2)};
    }

    // Must stay the first member: the paths below are built from it, and members are initialized
    // in the order they are declared.
    testing::ScratchDirectory scratch;
    fs::path piece = scratch.Path() / "PRELUDE.PCR";
    fs::path header = piece / "PRELUDE.PCR";
    fs::path midi = piece / "PRELUDE.MID";
    fs::path track2 = piece / "PRELUD02";
};

void ReplaceBy(const fs::path& file, const std::function<void(const fs::path&)>& make)
{
    // The name must be free first, because mkfifo and the calls that create links refuse one that
    // exists.
    fs::remove(file);
    make(file);
}

void Fifo(const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }
// Reading /dev/zero gives bytes without end, so a reader that does not look at the file type first
// would never finish.
void DevZero(const fs::path& p) { fs::create_symlink("/dev/zero", p); }
void Folder(const fs::path& p) { fs::create_directory(p); }
// The target is the link's own file name, looked up in the link's directory, so following it leads
// back to itself until the system gives up.
void Loop(const fs::path& p) { fs::create_symlink(p.filename(), p); }

void LimitFileSize()
{
    // No file can grow past 100 bytes. The hard limit is as low as the soft one, so an ordinary
    // process cannot raise it again.
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // A signal that is ignored stays ignored in a program started later. Back at the default,
    // SIGXFSZ kills the process unless the command itself arranges otherwise.
    signal(SIGXFSZ, SIG_DFL);
}

TEST_F(BadInputs, AreRefusedNamingTheFileAndLeaveThePieceAsItWas)
{
    // One row of the table: make spoils the fresh piece, args is the command to run, and
    // errorStart is how its error output must begin. inChild is extra set-up for the command's own
    // process and is empty in most rows.
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> args;
        int exitCode;
        std::string errorStart;
        std::function<void()> inChild = {};
    };
    const std::string p = piece.string();
    // The last part of this path is 304 characters long, above the 255 that common file systems
    // allow for one name.
    const std::string longName = (scratch.Path() / (std::string(300, 'A') + ".PCR")).string();
    // The exit code tells the kinds of failure apart: 1 when a file of the piece cannot be used, 2
    // when the command line is wrong or the piece directory cannot be reached, and 0 when only the
    // settings file is unreadable and the built-in settings stand in. The lambdas capture by
    // reference and run later, in the loop, after Reset has made the files they replace.
    const Case cases[] = {
        {"named pipe as a track file", [&] { ReplaceBy(track2, Fifo); }, {"recalc", p}, 1,
         "sorvanta-cli: Could not read " + track2.string() + ": Is a named pipe, not a regular file\n"},
        {"/dev/zero as a track file", [&] { ReplaceBy(track2, DevZero); }, {"midi", p}, 1,
         "sorvanta-cli: Could not read " + track2.string() + ": Is a device, not a regular file\n"},
        {"folder as a track file", [&] { ReplaceBy(track2, Folder); }, {"midi", p}, 1,
         "sorvanta-cli: Could not read " + track2.string() + ": Is a directory\n"},
        {"loop of links as a track file", [&] { ReplaceBy(track2, Loop); }, {"recalc", p}, 1,
         "sorvanta-cli: Could not read " + track2.string() + ": Is a loop of symbolic links\n"},
        {"named pipe as the header file", [&] { ReplaceBy(header, Fifo); }, {"items", p, "--track", "2"}, 1,
         "sorvanta-cli: Could not read " + header.string() + ": Is a named pipe, not a regular file\n"},
        {"/dev/zero as the header file", [&] { ReplaceBy(header, DevZero); }, {"recalc", p}, 1,
         "sorvanta-cli: Could not read " + header.string() + ": Is a device, not a regular file\n"},
        {"header file larger than any can be",
         [&] { fs::resize_file(header, 16 << 20); }, {"items", p, "--track", "2"}, 1,
         "sorvanta-cli: Could not read " + header.string() + ": Is larger than any header file can be"},
        {"named pipe as the previous .MID", [&] { ReplaceBy(midi, Fifo); }, {"midi", p}, 1,
         "Make .MID File: Could not write " + midi.string() + ": Is a named pipe, not a regular file\n"},
        {"read-only header file", [&] { fs::permissions(header, fs::perms::owner_read); }, {"recalc", p}, 1,
         "sorvanta-cli: " + header.string() + " is read-only\n"},
        {"read-only .MID", [&] { fs::permissions(midi, fs::perms::owner_read); }, {"midi", p}, 1,
         "Make .MID File: " + midi.string() + " is read-only\n"},
        {"loop of links as the piece directory",
         [&] { fs::create_symlink("LOOP.PCR", scratch.Path() / "LOOP.PCR"); },
         {"recalc", (scratch.Path() / "LOOP.PCR").string()}, 2,
         "sorvanta-cli: Could not read " + (scratch.Path() / "LOOP.PCR").string() + ": Is a loop of symbolic links\n"},
        {"piece path too long", [] {}, {"recalc", longName}, 2,
         "sorvanta-cli: Could not read " + longName + ": File name too long\n"},
        {"--active-sense 12abc", [] {}, {"midi", p, "--active-sense", "12abc"}, 2,
         "sorvanta-cli: --active-sense INTERVAL must be from 1 to 32767, not '12abc'\n"},
        {"--active-sense 1e308", [] {}, {"midi", p, "--active-sense=1e308"}, 2,
         "sorvanta-cli: --active-sense INTERVAL must be from 1 to 32767, not '1e308'\n"},
        {"--volume 1e400", [] {}, {"midi", p, "--volume", "1e400"}, 2,
         "sorvanta-cli: --volume must be from 0 to 127, not '1e400'\n"},
        {"--reverb -1", [] {}, {"midi", p, "--reverb=-1"}, 2, "sorvanta-cli: --reverb must be from 0 to 127, not '-1'\n"},
        {"--patch 0x10", [] {}, {"midi", p, "--patch", "0x10"}, 2,
         "sorvanta-cli: --patch must be from 1 to 128, not '0x10'\n"},
        {"--patch 12.0", [] {}, {"midi", p, "--patch", "12.0"}, 2,
         "sorvanta-cli: --patch must be from 1 to 128, not '12.0'\n"},
        {"--suppress 2,+3", [] {}, {"midi", p, "--modified", "--suppress", "2,+3"}, 2, "sorvanta-cli: --suppress"},
        {"--track ' 2'", [] {}, {"items", p, "--track", " 2"}, 2, "sorvanta-cli: the piece has tracks 1 to 16"},
        {"named pipe as the settings file", [&] { Fifo(scratch.ProfileFile()); }, {"recalc", p}, 0,
         "sorvanta-cli: Could not read " + scratch.ProfileFile().string() +
             ": Is a named pipe, not a regular file. The built-in settings are used.\n"},
        // Under ulimit -f the write fails as on a full disk: no silent death
        // by SIGXFSZ, and no temporary left.
        {"file-size limit writing the .MID", [] {}, {"midi", p}, 1,
         "Make .MID File: Could not write " + midi.string() + ": File too large\n", LimitFileSize},
        {"file-size limit writing the header file", [] {}, {"recalc", p}, 1,
         "sorvanta-cli: Could not write " + header.string() + ": File too large\n", LimitFileSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.make();
        const Snapshot before = Take();
        // A command that blocks on a pipe ends by the alarm and fails here.
        const auto run = RunCli(c.args, [&] {
            // Set in the command's process because a child does not inherit a pending alarm from
            // its parent, while one that is set does survive the start of a new program.
            alarm(20);
            if (c.inChild) {
                c.inChild();
            }
        });
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // Only the beginning is compared, so a row may leave out the end of a message. Output
        // shorter than errorStart still fails, since substr then returns all of it.
        EXPECT_EQ(run.err.substr(0, c.errorStart.size()), c.errorStart) << run.err;
        const Snapshot after = Take();
        // Checked for the successful row too, not just for the refusals.
        EXPECT_EQ(after.names, before.names);
        EXPECT_EQ(after.header, before.header);
        EXPECT_EQ(after.midi, before.midi);
        EXPECT_EQ(after.track2, before.track2);
    }
}

}  // namespace
}  // namespace sorvanta
