#pragma once

// A piece ETUDE.PCR in a scratch directory whose track 2 holds the records a
// test gives, compiled by sorvanta-cli recalc, for the command-line edits.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunCli.h"
#include "support/ScratchDirectory.h"
#include "support/TrackFileBytes.h"

namespace sorvanta::testing {

class CliTrackFixture : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    std::filesystem::path piece = scratch.Path() / "ETUDE.PCR";
    std::filesystem::path track2 = piece / "ETUDE02";

    // Track 2 holds `records` and END, and the header file what recalc writes.
    void WriteTrack2(const std::string& records)
    {
        std::filesystem::create_directory(piece);
        WriteBytes(track2, records + EndRecordBytes());
        ASSERT_EQ(RunCli({"recalc", piece.string()}).exitCode, 0);
    }
};

}  // namespace sorvanta::testing
