/*
 * Runs the header reader over a set of damaged pieces on disk and checks that a failed read has no
 * side effects. For each one, a small piece is set up in memory, ReadHeaderFile tries to load the
 * damaged file into it, and ShowHeaderReadProblem turns the result into a message. State recorded
 * before the read is then compared with the state after it, both in memory and on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Includes subdirectories as well as files. A set is used because directory iteration has no fixed
// order.
std::set<fs::path> FilesUnder(const fs::path& directory)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        files.insert(entry.path());
    }
    return files;
}

// Every folder tests/data/damaged/header-<fault>/ holds a piece DAMAGED.PCR
// whose header file has that fault, and line.txt with the line at fault.
TEST(DamagedHeaderFiles, AreReportedWithFileAndLineAndChangeNothing)
{
    const fs::path corpus = fs::path(SORVANTA_TEST_DATA) / "damaged";
    int walked = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::string fault = entry.path().filename().string();
        if (fault.rfind("header-", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(fault);
        ++walked;
        const fs::path file = entry.path() / "DAMAGED.PCR" / "DAMAGED.PCR";
        int expectedLine = 0;
        std::ifstream(entry.path() / "line.txt") >> expectedLine;
        const std::string before = testing::FileBytes(file);
        // Catches a file rewritten with the same bytes, which the comparison of contents would
        // miss.
        const auto writeTime = fs::last_write_time(file);
        const std::set<fs::path> filesBefore = FilesUnder(entry.path());

        testing::FakeUserInterface ui;
        Piece piece;
        // The sizes must be set before AllocatePiece, and the storage must exist before Item(2, 1)
        // is written.
        piece.header.trackCount = 2;
        piece.header.itemsPerTrack = 5;
        ASSERT_TRUE(AllocatePiece(piece).Ok());
        piece.Item(2, 1) = CompiledItem{61, 480, 70, 1};
        piece.itemCount[2] = 1;

        const HeaderReadResult result = ReadHeaderFile(file, piece, PieceDefaults{}, ui);
        EXPECT_EQ(result.status, HeaderReadResult::Status::Damaged);
        EXPECT_EQ(result.line, expectedLine) << result.reason;
        ShowHeaderReadProblem(ui, result);
        const std::string shown = ui.LastMessage().text;
        EXPECT_NE(shown.find(file.string()), std::string::npos) << shown;
        EXPECT_NE(shown.find("(line " + std::to_string(expectedLine) + ")"), std::string::npos) << shown;
        EXPECT_EQ(ui.LastMessage().title, "Damaged File");

        // The piece in memory and every file stay as they were.
        EXPECT_EQ(piece.TrackCount(), 2);
        EXPECT_EQ(piece.itemCount[2], 1);
        EXPECT_EQ(piece.Item(2, 1), (CompiledItem{61, 480, 70, 1}));
        EXPECT_EQ(testing::FileBytes(file), before);
        EXPECT_EQ(fs::last_write_time(file), writeTime);
        EXPECT_EQ(FilesUnder(entry.path()), filesBefore);
    }
    // Without a lower bound, an empty corpus would pass with nothing checked.
    EXPECT_GE(walked, 20);
}

}  // namespace
}  // namespace sorvanta
