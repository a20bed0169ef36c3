/*
 * Checks the bars command by its exit codes and exact output: 1 when a bar is out of balance, 0
 * when none is, and 2 when the command line is wrong.
 */
#include <gtest/gtest.h>

#include "support/RunCli.h"
#include "support/ScratchDirectory.h"
#include "support/TypedPiece.h"

namespace sorvanta {
namespace {

using namespace sorvanta::testing;

TEST(BarsCommand, PrintsEachBarOutOfPlaceAndExitsOne)
{
    ScratchDirectory scratch;
    const auto piece = WriteTypedPiece(scratch.Path(), "ETUDE", PieceMissingAnEighth());
    const CliRun run = RunCli({"bars", piece.string()});
    EXPECT_EQ(run.exitCode, 1);
    // The shortfall is given both as a note value and in ticks: one e is 240.
    EXPECT_EQ(run.out, "Track 2, bar 3: short by 1 e (240 ticks)\n");
    EXPECT_EQ(run.err, "");
}

TEST(BarsCommand, ABalancedPieceSaysSoAndExitsZero)
{
    ScratchDirectory scratch;
    auto tracks = PieceMissingAnEighth();
    // The missing e goes into bar 3 of track 2, which makes up the 240 ticks.
    tracks[2].push_back({"C", "4", "e", "64", "3"});
    const auto piece = WriteTypedPiece(scratch.Path(), "ETUDE", tracks);
    // Names the header file inside the piece directory, where the test above names the directory;
    // the command takes both.
    const CliRun run = RunCli({"bars", (piece / "ETUDE.PCR").string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Every bar is in balance\n");
}

TEST(BarsCommand, WantsExactlyOnePieceAndNoOptions)
{
    // The test writes none of these pieces, and the errors are about the arguments, so those are
    // checked before a piece is looked for.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } rows[] = {
        {{"bars"}, "sorvanta-cli: bars: PIECE is missing (see sorvanta-cli bars --help)\n"},
        {{"bars", "A.PCR", "B.PCR"}, "sorvanta-cli: bars: unexpected argument 'B.PCR' (see sorvanta-cli bars --help)\n"},
        {{"bars", "A.PCR", "--track=2"}, "sorvanta-cli: bars: unknown option '--track' (see sorvanta-cli bars --help)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.err);
        const CliRun run = RunCli(row.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, row.err);
    }
}

}  // namespace
}  // namespace sorvanta
