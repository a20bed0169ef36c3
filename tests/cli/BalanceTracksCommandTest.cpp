// sorvanta-cli balance-tracks: the window's Balance Tracks for scripts.
#include "support/PassageFixture.h"
#include "support/RunCli.h"

namespace sorvanta::testing {
namespace {

// Works on the piece that PassageFixture sets up; the tests fill its tracks before they call Run.
class BalanceTracksCommand : public PassageFixture {
protected:
    CliRun Run(std::vector<std::string> options)
    {
        // The command and the piece go in front, so a test lists only its options.
        options.insert(options.begin(), {"balance-tracks", session.pieceDirectory});
        return RunCli(options);
    }
};

TEST_F(BalanceTracksCommand, PrintsThePassageLengthOfEveryTrack)
{
    GivenTrack(2, QuartersInBars({1, 1, 2, 2, 3, 3}));
    GivenTrack(3, QuartersInBars({1, 2, 3}, "h"));
    // Bars 2 and 3 of track 2 hold four quarters of 480 ticks, which makes 1920. Track 3 has notes
    // in both bars but is suppressed, so it is printed with 0 rather than left out.
    const CliRun run = Run({"--from", "2", "--to", "3", "--suppress", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The comparison stops where Track 5 begins; the lines after it are not checked.
    EXPECT_EQ(run.out.substr(0, run.out.find("Track 5")), "Track 1: 0 ticks\nTrack 2: 1920 ticks\nTrack 3: 0 ticks\nTrack 4: 0 ticks\n");
    EXPECT_EQ(run.err, "");

    // Nothing is suppressed here, so track 3 counts as well: 1440 is three quarters, and 1920 is
    // two halves of 960.
    const CliRun beats = Run({"--from=1", "--to=3", "--starting-beat=2", "--beats=3"});
    EXPECT_EQ(beats.exitCode, 0) << beats.err;
    EXPECT_NE(beats.out.find("Track 2: 1440 ticks\nTrack 3: 1920 ticks\n"), std::string::npos) << beats.out;
}

TEST_F(BalanceTracksCommand, RefusalsAndMessagesAsTheDialogGivesThem)
{
    // Both tracks end at bar 2, which is why the first case cannot find bar 3.
    GivenTrack(2, QuartersInBars({1, 2}));
    GivenTrack(3, QuartersInBars({1, 2}));
    // An err of nullptr means that only the exit code is checked.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {"a bar not found ends the command", {"--from", "3", "--to", "3"}, 0,
         "Validate Bar Numbers: Bar number 3 Track 2 not found\n"},
        {"a repeat number the dialog refuses", {"--from", "1", "--to", "1", "--repeat", "5"}, 1,
         "Balance Tracks: Repeat Number: Repeat Number must be a number from 1 to 4.\n"},
        {"by item on more than one enabled track", {"--by-item", "--from", "1", "--to", "2"}, 1,
         "Selection by Item: Selection by Item can only be for one track\n"
         "Balance Tracks: passage: By Item works on exactly one selected track.\n"},
        {"a beat value that is no letter", {"--from=1", "--to=1", "--starting-beat=1", "--beats=1", "--beat-value=k"}, 1,
         "Balance Tracks: Beat Value: Beat Value must be one of the letters x w h q e s t z y.\n"},
        {"an unknown option", {"--from", "1", "--frobnicate"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run(c.options);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Where a message is given it must be the whole error output, and no track lengths may be
        // printed beside it, even in the case that exits with 0.
        if (c.err != nullptr) {
            EXPECT_EQ(run.err, c.err);
            EXPECT_EQ(run.out, "");
        }
    }
}

}  // namespace
}  // namespace sorvanta::testing
