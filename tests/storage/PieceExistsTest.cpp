#include <gtest/gtest.h>

#include <filesystem>

#include "storage/PieceExists.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(PieceExists, GivesTheTitleOnlyForAReadableHeaderFileInsideTheFileDirectory)
{
    testing::ScratchDirectory scratch;
    const fs::path music = scratch.Path() / "music";
    fs::create_directories(music / "SONG.PCR");
    testing::WriteBytes(music / "SONG.PCR" / "SONG.PCR", "\"60\",480,\"\",\"\",\"N\",0,0,16,2000,0\r\n");
    fs::create_directories(music / "TRACKS.PCR");  // track files only, no header file
    fs::create_directories(music / "ODD.PCR" / "ODD.PCR");  // a directory where the header file belongs
    // A piece outside the file directory that a title must not reach.
    fs::create_directories(scratch.Path() / "OUT.PCR");
    testing::WriteBytes(scratch.Path() / "OUT.PCR" / "OUT.PCR", "");

    struct Case {
        std::string title;
        std::string expected;
    } cases[] = {
        {"SONG", "SONG"},   {"TRACKS", "error"}, {"ODD", "error"},   {"NONE", "error"},
        {"song", "error"},  {"../OUT", "error"}, {"", "error"},      {"..", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(PieceExists(music, c.title), c.expected);
    }
}

}  // namespace
}  // namespace sorvanta
