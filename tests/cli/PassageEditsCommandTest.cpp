// sorvanta-cli edit copy-section, vertical-copy and copy-items: the window's
// copies for scripts, with the dialogs' refusals and the shared Undo.
#include "edits/VerticalCopy.h"
#include "support/PassageFixture.h"
#include "support/RunCli.h"

namespace sorvanta::testing {
namespace {

// Works on one piece from two sides: Edit runs the program on the session's directory, while the
// session and ui of the base fixture let a test call the window's operation directly.
class PassageEditsCommand : public PassageFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, as the tracks are written into its piece. Track
        // 2 gets the four quarters C, D, E and F in bars 1 and 2, and track 3 one item in each of
        // the two bars.
        PassageFixture::SetUp();
        GivenTrack(2, QuartersInBars({1, 1, 2, 2}));
        GivenTrack(3, QuartersInBars({1, 2}, "h"));
    }

    // The options are taken by value, so putting the edit's name and the piece in front leaves the
    // caller's list alone.
    CliRun Edit(const std::string& edit, std::vector<std::string> options)
    {
        options.insert(options.begin(), {"edit", edit, session.pieceDirectory});
        return RunCli(options);
    }

    std::string TrackBytes(int track) const { return FileBytes(Paths().TrackFile(track)); }
};

TEST_F(PassageEditsCommand, VerticalCopyWritesWhatTheWindowWritesAndUndoTakesItBack)
{
    const std::string before = TrackBytes(3);
    const CliRun run = Edit("vertical-copy", {"--from-track", "2", "--tracks", "3", "--from-bar", "1", "--to-bar",
                                              "2", "--transpose", "7", "--mode", "add"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Track 3 had two items and receives the four from bars 1 and 2 of track 2.
    EXPECT_NE(run.out.find("Track 3: 6 items\n"), std::string::npos) << run.out;
    // Has to be kept before the undo below takes the copy out of the file again.
    const std::string byCli = TrackBytes(3);

    // The window's operation on the piece as it was gives the same file.
    const CliRun undone = RunCli({"undo", session.pieceDirectory});
    ASSERT_EQ(undone.exitCode, 0) << undone.err;
    EXPECT_EQ(TrackBytes(3), before);
    // The same request as on the command line. No mode is set, so the default of the parameters
    // has to give what --mode add gives.
    VerticalCopyParams params;
    params.sourceTrack = 2;
    params.copy.trackSelection = Tracks({3});
    params.copy.passage.rangeFrom = 1;
    params.copy.passage.rangeTo = 2;
    params.copy.transposition = {7, 0};
    ASSERT_TRUE(VerticalCopy(session, ui, params));
    EXPECT_EQ(TrackBytes(3), byCli);
}

TEST_F(PassageEditsCommand, CopySectionAndCopyItemsPlaceTheirCopies)
{
    // Bar 2 of track 2, the E and the F, is inserted ahead of bar 1. The offset is added to the
    // copies alone, 2 + 10 = 12, and the original items keep their bar numbers.
    CliRun run = Edit("copy-section", {"--tracks", "2", "--from-bar", "2", "--to-bar", "2", "--mode", "insert",
                                       "--at-bar", "1", "--offset", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> bars;
    for (const TrackRecord& record : Items(2)) {
        bars.push_back(record.noteName + ":" + record.bar);
    }
    EXPECT_EQ(bars, (std::vector<std::string>{"E:12", "F:12", "C:1", "D:1", "E:2", "F:2"}));

    // Builds on the edit before: the first two items of track 2 are now the inserted E and F.
    // Added to track 3, they follow its own two items, so the E is at index 2, one octave lower
    // and with bar 1 instead of 12.
    run = Edit("copy-items", {"--track", "3", "--from-track", "2", "--from-item", "1", "--count", "2",
                              "--octaves", "-1", "--mode", "add"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto track3 = Items(3);
    // An ASSERT, because the next line would read past the end of a shorter track.
    ASSERT_EQ(track3.size(), 4u);
    EXPECT_EQ(track3[2], (TrackRecord{"E", "3", "q", "0", "64", "1"}));
}

TEST_F(PassageEditsCommand, RefusalsAndUsageErrors)
{
    // The err text is the whole expected message; nullptr leaves the wording open and checks the
    // exit code alone. A request the dialogs would refuse gives 1, and a missing --tracks or a
    // transposition outside the list gives 2. A bar that isn't found is only reported: that run
    // exits with 0 although it copies nothing.
    struct Case {
        const char* name;
        const char* edit;
        std::vector<std::string> options;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {"no placement", "copy-section", {"--tracks", "2", "--from-bar", "1", "--to-bar", "1"}, 1,
         "Horizontal Copy by Bar: No option selected\n"},
        {"to bar below from bar", "copy-section", {"--tracks", "all", "--from-bar", "2", "--to-bar", "1", "--mode", "add"}, 1,
         "Horizontal Copy by Bar: To Bar: To Bar must not be lower than From Bar.\n"},
        {"a piece that is not there", "vertical-copy",
         {"--from-track", "2", "--tracks", "3", "--from-piece", "nope", "--from-bar", "1", "--to-bar", "1", "--mode", "add"}, 1,
         "Validate File Name: File  NOPEdoes not exist\nVertical Copy by Bar: From Title: refused\n"},
        {"a source track the box would ask again for", "vertical-copy",
         {"--from-track", "17", "--tracks", "3", "--from-bar", "1", "--to-bar", "1", "--mode", "add"}, 1, nullptr},
        {"add inside the track", "copy-items",
         {"--track", "2", "--item", "2", "--from-item", "1", "--count", "1", "--mode", "add"}, 1,
         "Copy by Item: No option selected\nCopy by Item: At current item: refused\n"},
        {"a bar missing on the track", "copy-section", {"--tracks", "2,3", "--from-bar", "3", "--to-bar", "3", "--mode", "add"}, 0,
         "Validate Bar Numbers: Bar number 3 Track 2 not found\n"},
        {"a transposition the list does not hold", "copy-section",
         {"--tracks", "2", "--from-bar", "1", "--to-bar", "1", "--mode", "add", "--transpose", "12"}, 2, nullptr},
        {"no tracks", "copy-section", {"--from-bar", "1", "--to-bar", "1", "--mode", "add"}, 2, nullptr},
        {"a track the piece lacks", "copy-section",
         {"--tracks", "2,17", "--from-bar", "1", "--to-bar", "1", "--mode", "add"}, 1,
         "Copy a Section: --tracks takes track numbers 1 to 16 separated by commas, or all\n"},
    };
    // Read once for all cases, since none of them may write to either track, not even the one that
    // exits with 0.
    const std::string before = TrackBytes(2) + TrackBytes(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Edit(c.edit, c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // Comparing a string with a null pointer is undefined, so the open cases must not get to
        // the comparison.
        if (c.err != nullptr) {
            EXPECT_EQ(run.err, c.err);
        }
        EXPECT_EQ(TrackBytes(2) + TrackBytes(3), before);
    }
}

}  // namespace
}  // namespace sorvanta::testing
