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
    EXPECT_EQ(run.out, "Track 2, bar 3: short by 1 e (240 ticks)\n");
    EXPECT_EQ(run.err, "");
}

TEST(BarsCommand, ABalancedPieceSaysSoAndExitsZero)
{
    ScratchDirectory scratch;
    auto tracks = PieceMissingAnEighth();
    tracks[2].push_back({"C", "4", "e", "64", "3"});
    const auto piece = WriteTypedPiece(scratch.Path(), "ETUDE", tracks);
    const CliRun run = RunCli({"bars", (piece / "ETUDE.PCR").string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Every bar is in balance\n");
}

TEST(BarsCommand, WantsExactlyOnePiece)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"bars"}, {"bars", "A.PCR", "B.PCR"}, {"bars", "--track"}}) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "sorvanta-cli: usage: sorvanta-cli bars PIECE\n");
    }
}

}  // namespace
}  // namespace sorvanta
