/*
 * Checks how the items command prints the compiled items of one track out of a piece's header
 * file. The fixture writes a small header file by hand into a scratch directory, and the tests
 * pass the command the piece directory or the header file itself. Successful runs are compared
 * with the whole output. Refused runs must leave the output empty and explain themselves on the
 * error stream, with exit code 2 for a wrong argument and 1 for a file that can't be read or used.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunCli.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::RunCli;

// Holds a piece with three tracks whose records stand in the header file alone; no track files are
// written.
class ItemsCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(piece);
        // The first line holds the piece values, the eighth being the number of tracks and the
        // ninth their capacity. The other lines are made of 20-character records that begin with
        // the track number: 02060000004800640001 is the first item of track 2 and prints as "1 60
        // 480 64 1".
        testing::WriteBytes(header,
                            "\"60\",480,\"/m\",\"\",\"N\",0,0,3,100,0\r\n"
                            "01140000000030040001"
                            "02060000004800640001"
                            "02062000009601000001"
                            "02000000004800000002\r\n"
                            "03128000000001270001\r\n");
    }

    // Must stay ahead of the two paths, since members are initialised in the order of declaration
    // and both paths are built from it.
    testing::ScratchDirectory scratch;
    fs::path piece = scratch.Path() / "SONG.PCR";
    fs::path header = piece / "SONG.PCR";
};

TEST_F(ItemsCommand, PrintsTheCompiledItemsOfOneTrack)
{
    // The directory and the header file inside it are two ways to name the same piece and must
    // give the same output.
    for (const fs::path& argument : {piece, header}) {
        SCOPED_TRACE(argument);
        const auto run = RunCli({"items", argument.string(), "--track", "2"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "1 60 480 64 1\n2 62 960 100 1\n3 0 480 0 2\n");
        EXPECT_EQ(run.err, "");
    }
    const auto empty = RunCli({"items", piece.string(), "--track", "3"});
    EXPECT_EQ(empty.out, "1 128 0 127 1\n");
}

TEST_F(ItemsCommand, TakesItsOptionInEveryForm)
{
    const std::string p = piece.string();
    // The option may come before or after the piece, long or short, joined or apart. Of two
    // --track options the last one counts, and "--" ends the options.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"items", "--track", "2", p},
             {"items", "--track=2", p},
             {"items", p, "-t", "2"},
             {"items", "-t2", p},
             {"items", "--track=3", p, "--track=2"},
             {"items", "--track=2", "--", p}}) {
        SCOPED_TRACE(args[1] + " " + args[2]);
        const auto run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "1 60 480 64 1\n2 62 960 100 1\n3 0 480 0 2\n");
    }
}

TEST_F(ItemsCommand, RefusesWhatItCannotShow)
{
    fs::create_directory(scratch.Path() / "EMPTY.PCR");
    // Two items on track 2 of a piece whose tracks hold one.
    fs::create_directory(scratch.Path() / "FULL.PCR");
    // The capacity of 2 is already reached by the two records of track 2, so the command refuses
    // to show them.
    testing::WriteBytes(scratch.Path() / "FULL.PCR" / "FULL.PCR",
                        "\"60\",480,\"/m\",\"\",\"N\",0,0,3,2,0\r\n0206000000480064000102060000004800640001\r\n");
    // A piece directory that does not exist is a wrong argument and gives 2, while an existing
    // directory without its header file fails on reading and gives 1.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string errorStart;
    } cases[] = {
        {"track beyond the piece", {"items", piece.string(), "--track", "4"}, 2,
         "sorvanta-cli: the piece has tracks 1 to 3, not '4'"},
        {"no track", {"items", piece.string()}, 2, "sorvanta-cli: items: the option --track is required (see sorvanta-cli items --help)\n"},
        {"not a piece", {"items", scratch.Path().string(), "--track", "1"}, 2, "sorvanta-cli: '"},
        {"no piece directory", {"items", (scratch.Path() / "NONE.PCR").string(), "--track", "1"}, 2,
         "sorvanta-cli: there is no piece directory " + (scratch.Path() / "NONE.PCR").string()},
        {"no header file", {"items", (scratch.Path() / "EMPTY.PCR" / "EMPTY.PCR").string(), "--track", "1"}, 1,
         "sorvanta-cli: Could not read " + (scratch.Path() / "EMPTY.PCR" / "EMPTY.PCR").string() +
             ": No such file or directory\n"},
        {"track over capacity", {"items", (scratch.Path() / "FULL.PCR").string(), "--track", "2"}, 1,
         "Space Limitation: MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only the beginning is compared. If the message is shorter than expected, substr returns
        // all of it and the comparison fails without throwing.
        EXPECT_EQ(run.err.substr(0, c.errorStart.size()), c.errorStart) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(ItemsCommand, ADamagedHeaderFileIsNamedWithItsLine)
{
    testing::WriteBytes(header, "\"60\",480,\"/m\",\"\",\"N\",0,0,3,100,0\r\n0206000000480064000\r\n");
    const auto run = RunCli({"items", piece.string(), "--track", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Damaged File: The file " + header.string() +
                           " is damaged (line 2): the line is cut short: 19 characters, not a whole number of "
                           "20-character records\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace sorvanta
