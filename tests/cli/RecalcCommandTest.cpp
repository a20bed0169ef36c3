#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/RunCli.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::RunCli;

const fs::path golden = fs::path(SORVANTA_TEST_DATA) / "golden";

// The piece PRELUDE written by hand as track files: four bars of 4/4 on
// track 1 (meter, tempo changes, rests), track 2 (notes, triplets, dotted
// values, a numeric adjustment) and track 16 (the sustaining pedal).
class RecalcCommand : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(golden / "PRELUDE.PCR", piece); }

    // The expected header file, its one varying value (the directory the
    // piece was recalculated in) filled in.
    std::string Expected(const std::string& name) const
    {
        std::string bytes = FileBytes(golden / name);
        const std::string mark = "@FILEDIR@";
        bytes.replace(bytes.find(mark), mark.size(), scratch.Path().string());
        return bytes;
    }

    std::string TrackCounts(int track1, int track2, int track16) const
    {
        std::string lines;
        for (int t = 1; t <= 16; ++t) {
            const int count = t == 1 ? track1 : t == 2 ? track2 : t == 16 ? track16 : 0;
            lines += "Track " + std::to_string(t) + ": " + std::to_string(count) + " items\n";
        }
        return lines;
    }

    testing::ScratchDirectory scratch;
    fs::path piece = scratch.Path() / "PRELUDE.PCR";
    fs::path header = piece / "PRELUDE.PCR";
};

TEST_F(RecalcCommand, BuildsTheHeaderFileFromTheTrackFiles)
{
    struct Case {
        const char* name;
        const char* oldHeader;  // the header file before, or none
        const char* expected;
    } cases[] = {
        // No header file: the values a rebuilt header file takes (480 ticks).
        {"rebuilt", nullptr, "defaults.expected"},
        // The piece values of the old header file are kept (96 ticks, an
        // adjustment factor of 2); its stale items are replaced.
        {"old header", "old-header.PCR", "old-header.expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(header);
        if (c.oldHeader) {
            fs::copy_file(golden / c.oldHeader, header);
        }
        for (const fs::path& argument : {piece, header}) {
            const auto run = RunCli({"recalc", argument.string()});
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out, TrackCounts(7, 18, 9));
            EXPECT_EQ(FileBytes(header), Expected(c.expected));
        }
    }
}

std::set<fs::path> FilesIn(const fs::path& directory)
{
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST_F(RecalcCommand, ARefusedRecalculationWritesNothing)
{
    // Item 5 of track 2 gets a note name that is no note.
    std::string wrongItem = FileBytes(piece / "PRELUD02");
    wrongItem.replace(4 * 27, 5, "H    ");
    const std::string smallPiece = "\"60\",480,\"/m\",\"\",\"N\",0,0,16,10,0\r\n";
    struct Case {
        const char* name;
        std::string track2;      // track file of track 2
        std::string oldHeader;   // header file before, empty for none
        std::string message;
    } cases[] = {
        {"data error", wrongItem, "", "Data Error: Error in data on Track 2, Item 5\n"},
        {"data error, old header", wrongItem, FileBytes(golden / "old-header.PCR"),
         "Data Error: Error in data on Track 2, Item 5\n"},
        // Track 2 holds 18 items, more than a capacity of 10 allows.
        {"capacity", FileBytes(piece / "PRELUD02"), smallPiece,
         "Space Limitation: MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set Parameters "
         "to try to increase capacity.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WriteBytes(piece / "PRELUD02", c.track2);
        fs::remove(header);
        if (!c.oldHeader.empty()) {
            testing::WriteBytes(header, c.oldHeader);
        }
        const std::set<fs::path> filesBefore = FilesIn(piece);

        const auto run = RunCli({"recalc", piece.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(FilesIn(piece), filesBefore);
        if (!c.oldHeader.empty()) {
            EXPECT_EQ(FileBytes(header), c.oldHeader);
        }
    }
}

TEST_F(RecalcCommand, AnEmptyHeaderFileTakesThePieceValuesFromTheSettings)
{
    // An empty header file holds no piece values: those the program starts
    // with stay, and they come from the settings, not the built-in values.
    testing::WriteBytes(scratch.ProfileFile(), "[sorvanta]\nActsen=96\nNts=500\n");
    testing::WriteBytes(header, "");
    const auto run = RunCli({"recalc", piece.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = FileBytes(header);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
              "\"60\",96,\"" + scratch.Path().string() + "\",\"\",\"N\",0,0,16,500,0");
}

TEST_F(RecalcCommand, ADamagedHeaderLineStopsTheCommand)
{
    testing::WriteBytes(header, "\"60\",480,\"/m\",\"\",\"N\",0,0,16\r\n");
    const auto run = RunCli({"recalc", piece.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Damaged File: The file " + header.string() +
                           " is damaged (line 1): holds 8 values instead of 10\n");
    EXPECT_EQ(FileBytes(header), "\"60\",480,\"/m\",\"\",\"N\",0,0,16\r\n");
}

}  // namespace
}  // namespace sorvanta
