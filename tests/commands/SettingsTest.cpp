/*
 * Checks what start-up and the New command take from the profile, how a rebuilt header is filled,
 * which directory is chosen for pieces and how a system error is shown. The tests that read
 * settings write the profile into a ScratchDirectory and then call the reader, which is given no
 * path to it, so the scratch object has to be in place before the call. GetFilePath also moves the
 * working directory of the whole process when it accepts a stored directory, so those tests save
 * the old one and put it back by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "commands/GetFilePath.h"
#include "model/PieceDefaults.h"
#include "model/PieceHeader.h"
#include "ports/ShowError.h"
#include "storage/ProgramDirectory.h"
#include "storage/ReadPieceDefaults.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

using testing::ScratchDirectory;
using testing::WriteBytes;

TEST(PieceDefaults, SettingsReplaceTheBuiltInValuesOnlyWhenUsable)
{
    // The settings are the lines below the section heading, and the four numbers are what must
    // come out. A key that is absent or unusable leaves 2000, 16, 480 or 0. Tracks=17 thus gives
    // 16 and Temadj=1.5 gives 0, while Temadj=-40 is accepted: the adjustment may be negative, the
    // three sizes may not.
    struct Case {
        const char* name;
        const char* settings;
        int items, tracks, ppqn;
        std::int32_t startUpTempoAdjust;
    } cases[] = {
        {"no settings", "", 2000, 16, 480, 0},
        {"all set", "Nts=3000\nTracks=8\nActsen=96\nTemadj=-40\n", 3000, 8, 96, -40},
        {"blanks around", "Nts = 120 \nTracks= 4\n", 120, 4, 480, 0},
        {"unusable", "Nts=0\nTracks=17\nActsen=abc\nTemadj=1.5\n", 2000, 16, 480, 0},
        {"negative", "Nts=-5\nTracks=-1\nActsen=-480\n", 2000, 16, 480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory scratch;
        WriteBytes(scratch.ProfileFile(), std::string("[sorvanta]\n") + c.settings);
        PieceDefaults defaults;
        defaults.itemsPerTrack = 1;  // reading starts again from the built-in values
        ReadStartUpDefaults(defaults);
        EXPECT_EQ(defaults.itemsPerTrack, c.items);
        EXPECT_EQ(defaults.trackCount, c.tracks);
        EXPECT_EQ(defaults.ppqn, c.ppqn);
        EXPECT_EQ(defaults.tempoAdjust, c.startUpTempoAdjust);
    }
}

TEST(PieceDefaults, NewReadsTheSizesButKeepsTheTempoAdjustment)
{
    // The profile offers a track count and an adjustment, and just the first is taken. The 7 set
    // beforehand has to survive, where ReadStartUpDefaults would have replaced it with 200.
    ScratchDirectory scratch;
    WriteBytes(scratch.ProfileFile(), "[sorvanta]\nTracks=4\nTemadj=200\n");
    PieceDefaults defaults;
    defaults.tempoAdjust = 7;
    ReadPieceDefaults(defaults);
    EXPECT_EQ(defaults.trackCount, 4);
    EXPECT_EQ(defaults.tempoAdjust, 7);
}

TEST(PieceDefaults, ARebuiltHeaderTakesTheDefaultsAndKeepsFlagAndFactor)
{
    // The header starts with values that differ from the defaults, so a kept field can be told
    // from a replaced one: delay goes from 9 to 2, while the factor stays 3.
    PieceHeader header;
    header.tempo = "90";
    header.description = "old";
    header.reservedFlag.assign(1, 'Y');
    header.adjustFactor = 3;
    header.delay = 9;
    PieceDefaults defaults;
    defaults.itemsPerTrack = 500;
    defaults.trackCount = 4;
    defaults.ppqn = 96;
    defaults.tempoAdjust = 20;
    defaults.delay = 2;
    SetRebuiltHeaderValues(header, defaults);
    // The tempo comes from neither side: the header held 90 and the defaults set no tempo here, so
    // the rebuild itself supplies 60.
    EXPECT_EQ(header.tempo, "60");
    EXPECT_EQ(header.description, "");
    EXPECT_EQ(header.reservedFlag, "Y");
    EXPECT_EQ(header.adjustFactor, 3);
    EXPECT_EQ(header.delay, 2);
    EXPECT_EQ(header.tempoAdjust, 20);
    EXPECT_EQ(header.itemsPerTrack, 500);
    EXPECT_EQ(header.trackCount, 4);
    EXPECT_EQ(header.ppqn, 96);
}

TEST(GetFilePath, UsesTheStoredDirectoryOnlyWhenItExists)
{
    ScratchDirectory scratch;
    const std::filesystem::path before = std::filesystem::current_path();
    const std::filesystem::path music = scratch.Path() / "music";
    std::filesystem::create_directory(music);

    // The profile has not been written yet, so the choice falls through to the program's
    // directory.
    EXPECT_EQ(GetFilePath(), ProgramDirectory().string());  // no setting
    WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile Path=" + music.string() + "\n");
    EXPECT_EQ(GetFilePath(), music.string());
    EXPECT_EQ(std::filesystem::current_path(), music);
    // Without this the last check of the test could not show that a refused directory leaves the
    // working directory alone.
    std::filesystem::current_path(before);

    // The directory named here is never created, so the setting is read but not followed.
    WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile Path=" + (music / "gone").string() + "\n");
    EXPECT_EQ(GetFilePath(), ProgramDirectory().string());
    EXPECT_EQ(std::filesystem::current_path(), before);
}

// An installed program lives in a directory it cannot write, such as /usr/bin.
TEST(GetFilePath, AnInstalledProgramKeepsItsPiecesInTheMusicDirectory)
{
    ScratchDirectory scratch;
    const std::filesystem::path home = scratch.Path() / "home";
    const std::filesystem::path config = home / ".config";
    std::filesystem::create_directories(config);
    const std::filesystem::path program = scratch.Path() / "bin";
    std::filesystem::create_directory(program);
    // The false says that the program directory is not writable, which rules it out as a place for
    // pieces until the flag is turned on below.
    FileDirectoryPlaces places{program, false, home, config};

    // No user-dirs.dirs: ~/Music/Sorvanta, made on the spot.
    EXPECT_EQ(GetFilePath(places), (home / "Music" / "Sorvanta").string());
    EXPECT_TRUE(std::filesystem::is_directory(home / "Music" / "Sorvanta"));

    // The $HOME in this file has to come out as the home directory given in places, and the
    // Sorvanta subdirectory is added to whatever is named.
    WriteBytes(config / "user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    EXPECT_EQ(GetFilePath(places), (home / "Musik" / "Sorvanta").string());
    EXPECT_TRUE(std::filesystem::is_directory(home / "Musik" / "Sorvanta"));

    // A stored directory that exists still comes first.
    const std::filesystem::path before = std::filesystem::current_path();
    // The stored directory is the unwritable program directory: existing is enough for a stored
    // one, and the writable flag does not count here.
    WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile Path=" + program.string() + "\n");
    EXPECT_EQ(GetFilePath(places), program.string());
    std::filesystem::current_path(before);

    // A build tree the program may write keeps the pieces beside it.
    WriteBytes(scratch.ProfileFile(), "[sorvanta]\nFile Path=" + (home / "gone").string() + "\n");
    // The stored directory is now one that does not exist, so the flag decides, and it wins over
    // the music directory that is still configured.
    places.programDirectoryWritable = true;
    EXPECT_EQ(GetFilePath(places), program.string());

    // When the music directory cannot be made, the home directory serves.
    places.programDirectoryWritable = false;
    // A plain file takes the name, so no Sorvanta directory can be made below it. The answer is
    // then the home directory itself, with nothing added.
    WriteBytes(home / "blocked", "a file, not a directory");
    WriteBytes(config / "user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/blocked\"\n");
    EXPECT_EQ(GetFilePath(places), home.string());
}

TEST(ShowError, ShowsTheNumberAndTheSystemTextUnderTheProgramTitle)
{
    testing::FakeUserInterface ui;
    ShowError(ui, 2);
    // An ASSERT, because the lines below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error 2 No such file or directory");
    EXPECT_EQ(ui.messages[0].title, "Sorvanta");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
}

}  // namespace
}  // namespace sorvanta
