/*
 * Checks how the user's music folder is worked out from a home path and the user-dirs.dirs file in
 * a configuration folder. A table of file contents is written out case by case, and the path
 * returned is compared with the one expected. Where the file gives no usable entry, the answer is
 * Music under home.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/UserDirectories.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(UserMusicDirectory, ReadsXdgMusicDirAsXdgUserDirsWritesIt)
{
    testing::ScratchDirectory scratch;
    // Used only to build and compare paths; the test does not create it.
    const fs::path home = "/home/clara";
    struct Case {
        const char* name;
        const char* file;  // user-dirs.dirs, or none
        fs::path expected;
    } cases[] = {
        {"no file", nullptr, "/home/clara/Music"},
        {"under home",
         "# This file is written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_MUSIC_DIR=\"$HOME/Musique\"\n",
         "/home/clara/Musique"},
        {"absolute", "XDG_MUSIC_DIR=\"/srv/scores\"\n", "/srv/scores"},
        {"indented", "  XDG_MUSIC_DIR=\"$HOME/Music/Piano\"\n", "/home/clara/Music/Piano"},
        {"the last line counts", "XDG_MUSIC_DIR=\"$HOME/A\"\nXDG_MUSIC_DIR=\"$HOME/B\"\n", "/home/clara/B"},
        {"home itself means none", "XDG_MUSIC_DIR=\"$HOME/\"\n", "/home/clara/Music"},
        {"commented out", "#XDG_MUSIC_DIR=\"$HOME/Elsewhere\"\n", "/home/clara/Music"},
        {"relative, not allowed", "XDG_MUSIC_DIR=\"Elsewhere\"\n", "/home/clara/Music"},
        {"no closing quote", "XDG_MUSIC_DIR=\"$HOME/Half\n", "/home/clara/Music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps one case from reading the file of another.
        const fs::path config = scratch.Path() / c.name;
        fs::create_directory(config);
        // A null pointer leaves the folder empty, which is the case without a file.
        if (c.file) {
            testing::WriteBytes(config / "user-dirs.dirs", c.file);
        }
        EXPECT_EQ(UserMusicDirectory(home, config), c.expected);
    }
}

}  // namespace
}  // namespace sorvanta
