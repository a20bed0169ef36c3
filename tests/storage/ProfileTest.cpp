/*
 * Checks ProfileGet and ProfilePut, which read and change single settings in the [sorvanta]
 * section of one file on disk. ProfileFilePath picks that file from the environment on the calls
 * made here, so a ScratchDirectory has to exist before the first call. The tests then look at the
 * file itself as well as at the values returned.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "storage/Profile.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

using testing::FileBytes;
using testing::ScratchDirectory;
using testing::WriteBytes;

TEST(Profile, PutThenGetUsesTheFileNamedBySorvantaProfile)
{
    ScratchDirectory scratch;
    EXPECT_EQ(ProfileFilePath(), scratch.ProfileFile());
    EXPECT_EQ(ProfileGet("File Path"), "");
    ASSERT_TRUE(ProfilePut("File Path", "/srv/music").Ok());
    // The leading blank is part of the value and must reach the file as given.
    ASSERT_TRUE(ProfilePut("Resolution", " 0").Ok());
    EXPECT_EQ(FileBytes(scratch.ProfileFile()), "[sorvanta]\nFile Path=/srv/music\nResolution= 0\n");
    EXPECT_EQ(ProfileGet("file path"), "/srv/music");
    ASSERT_TRUE(ProfilePut("FILE PATH", "/srv/other").Ok());
    EXPECT_EQ(ProfileGet("File Path"), "/srv/other");
}

TEST(Profile, PutKeepsOtherSectionsAndComments)
{
    ScratchDirectory scratch;
    // File1 also exists in [player]. The put must leave that one alone and add its own under
    // [sorvanta].
    WriteBytes(scratch.ProfileFile(), "# hand-written\n[player]\nFile1=keep\n[sorvanta]\nNts=100\n");
    ASSERT_TRUE(ProfilePut("File1", "/a/B.PCR/B.PCR").Ok());
    EXPECT_EQ(FileBytes(scratch.ProfileFile()),
              "# hand-written\n[player]\nFile1=keep\n[sorvanta]\nNts=100\nFile1=/a/B.PCR/B.PCR\n");
}

TEST(Profile, WithoutSorvantaProfileTheFileIsInTheXdgConfigDirectory)
{
    ScratchDirectory scratch;
    // This has to follow the ScratchDirectory, whose profile file is otherwise the one in use.
    unsetenv("SORVANTA_PROFILE");
    const char* oldXdg = getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the text getenv returned. From here on the
    // old pointer only tells whether the variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::filesystem::path config = scratch.Path() / "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    EXPECT_EQ(ProfileFilePath(), config / "sorvanta.ini");
    // The configuration directory is created when it does not exist yet.
    EXPECT_TRUE(ProfilePut("Tracks", "8").Ok());
    EXPECT_EQ(FileBytes(config / "sorvanta.ini"), "[sorvanta]\nTracks=8\n");

    // The environment belongs to the whole test process, so the variable is put back for later
    // tests. The checks above are EXPECT, which lets a failure still get this far.
    if (oldXdg) {
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

TEST(Profile, ARefusedPutLeavesTheFileAsItWas)
{
    ScratchDirectory scratch;
    WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile1=a\n");
    // Written as it is, this value would add a second line, Tracks=99, to the settings.
    const FileWriteResult lineBreak = ProfilePut("File1", "b\nTracks=99");
    EXPECT_FALSE(lineBreak.Ok());
    EXPECT_EQ(FileBytes(scratch.ProfileFile()), "[sorvanta]\nFile1=a\n");

    // A settings file that cannot be read is never replaced by a new one.
    std::filesystem::remove(scratch.ProfileFile());
    // A directory in the file's place makes reading fail even for root, whom file permissions
    // would not stop.
    std::filesystem::create_directory(scratch.ProfileFile());
    const FileWriteResult unreadable = ProfilePut("File1", "b");
    EXPECT_FALSE(unreadable.Ok());
    EXPECT_NE(unreadable.errorNumber, 0);
    EXPECT_TRUE(std::filesystem::is_directory(scratch.ProfileFile()));
    EXPECT_EQ(ProfileGet("File1"), "");
}

// A user who keeps the settings in a folder of their own and links them in
// keeps the link, and the file it points at gets the change.
TEST(Profile, PutWritesThroughASymbolicLinkToItsTarget)
{
    ScratchDirectory scratch;
    const std::filesystem::path dotfiles = scratch.Path() / "dotfiles";
    std::filesystem::create_directory(dotfiles);
    WriteBytes(dotfiles / "sorvanta.ini", "[sorvanta]\r\nNts=100\r\n");
    // The link's target is relative, so it has to be resolved from the directory that holds the
    // link.
    std::filesystem::create_symlink("dotfiles/sorvanta.ini", scratch.ProfileFile());

    ASSERT_TRUE(ProfilePut("Tracks", "8").Ok());

    EXPECT_TRUE(std::filesystem::is_symlink(scratch.ProfileFile()));
    // The added line ends in CR LF like those already in the target.
    EXPECT_EQ(FileBytes(dotfiles / "sorvanta.ini"), "[sorvanta]\r\nNts=100\r\nTracks=8\r\n");
    EXPECT_EQ(ProfileGet("Tracks"), "8");
}

}  // namespace
}  // namespace sorvanta
