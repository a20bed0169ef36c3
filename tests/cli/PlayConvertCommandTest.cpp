/*
 * Checks the play, balance and convert commands on real files in a scratch directory. For play, a
 * small shell script stands in as the player and records the arguments it was given, which shows
 * what the command passed on. The other two tests start from the test data: balance works on a
 * copy so that a track file can be made unreadable, and convert writes its new piece into the
 * scratch directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunCli.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::RunCli;
using testing::WriteBytes;

class PlayConvertCommandTest : public ::testing::Test {
protected:
    testing::ScratchDirectory scratch;
};

TEST_F(PlayConvertCommandTest, PlayHandsTheExistingMidiFileToThePlayerAndReturnsItsStatus)
{
    // The space, semicolon and quotes in the directory name would break a command line put
    // together without quoting.
    const fs::path piece = scratch.Path() / "my music; \"live\"" / "NOCTURNE.PCR";
    fs::create_directories(piece);
    const fs::path player = scratch.Path() / "fake player";
    const fs::path arguments = scratch.Path() / "arguments";
    // The script takes its first argument as the file to write, puts each remaining argument on a
    // line of its own and exits with 7, a number unlikely to come from anything else.
    WriteBytes(player, "#!/bin/sh\nout=\"$1\"; shift\nprintf '%s\\n' \"$@\" > \"$out\"\nexit 7\n");
    fs::permissions(player, fs::perms::owner_all);
    // The script's path holds a space and has to be quoted here. The %f is replaced by the path of
    // the piece's MIDI file.
    const std::string command = "\"" + player.string() + "\" \"" + arguments.string() + "\" --file=%f";

    // Nothing to play yet: the player is not started.
    const auto missing = RunCli({"play", "--player", command, piece.string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("There is no " + (piece / "NOCTURNE.MID").string()), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(arguments));

    // The script never opens the MIDI file, so four bytes are enough to make it exist.
    WriteBytes(piece / "NOCTURNE.MID", "MThd");
    const auto played = RunCli({"play", "--player=" + command, piece.string()});
    EXPECT_EQ(played.exitCode, 7) << played.err;
    // A single line shows that the path, with its space and quotes, reached the player as one
    // argument.
    EXPECT_EQ(FileBytes(arguments), "--file=" + (piece / "NOCTURNE.MID").string() + "\n");

    // The MIDI file exists by now, so it is the missing program that makes this run fail.
    const auto absent = RunCli({"play", "--player", "no-such-player", piece.string()});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_NE(absent.err.find("Program no-such-player is not available."), std::string::npos) << absent.err;
}

TEST_F(PlayConvertCommandTest, BalanceFailsWhenATrackFileCannotBeRead)
{
    const fs::path music = scratch.Path() / "music";
    fs::create_directories(music);
    fs::copy(fs::path(SORVANTA_TEST_DATA) / "midi" / "SONATA.PCR", music / "SONATA.PCR", fs::copy_options::recursive);
    const fs::path track2 = music / "SONATA.PCR" / "SONATA02";
    fs::remove(track2);
    // A directory in place of the track file can't be read by any user, whereas removed
    // permissions would not stop a test run as root.
    fs::create_directory(track2);

    const auto balance = RunCli({"balance", (music / "SONATA.PCR").string()});
    EXPECT_EQ(balance.exitCode, 1);
    EXPECT_NE(balance.err.find(track2.string() + ": Is a directory"), std::string::npos) << balance.err;
    // A failed read must not be passed off as a result, so no verdict may appear in the output.
    EXPECT_EQ(balance.out.find("in balance"), std::string::npos) << balance.out;
}

TEST_F(PlayConvertCommandTest, ConvertMakesAPieceThatOpensWithItsItems)
{
    const fs::path music = scratch.Path() / "music";
    fs::create_directories(music);
    const fs::path old = fs::path(SORVANTA_TEST_DATA) / "tidewell" / "WALTZ.PLY" / "WALTZ.PLY";

    const auto converted = RunCli({"convert", old.string(), "--directory", music.string()});
    ASSERT_EQ(converted.exitCode, 0) << converted.err;
    // The path of the new piece is all that is printed, so a script can take it over as it is.
    EXPECT_EQ(converted.out, (music / "WALTZ.PCR").string() + "\n");

    // Old tracks 1, 2 and 16 are new tracks 2, 3 and 16, the TEMPO gone.
    const auto items = RunCli({"items", (music / "WALTZ.PCR").string(), "--track", "2"});
    ASSERT_EQ(items.exitCode, 0) << items.err;
    const auto balance = RunCli({"balance", (music / "WALTZ.PCR").string()});
    EXPECT_NE(balance.out.find("Track 2"), std::string::npos) << balance.out;
    EXPECT_NE(balance.out.find("2400"), std::string::npos) << balance.out;  // h + q + h. at 480

    // The piece made above is in the way now; converting again refuses and does not replace it.
    const auto again = RunCli({"convert", old.string(), "-d", music.string()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "Convert Tidewell Player file to Sorvanta: File WALTZ.PCR already exists\n");

    // A track file lying next to the title file is no title: its name lacks the .PLY extension,
    // and the command refuses it.
    const auto trackFile = RunCli({"convert", (old.parent_path() / "WALTZ01").string(), "-d", music.string()});
    EXPECT_EQ(trackFile.exitCode, 1);
    EXPECT_EQ(trackFile.err,
              "Convert from Tidewell Player to Sorvanta: Only titles with .PLY extension can be selected\n");
}

}  // namespace
}  // namespace sorvanta
