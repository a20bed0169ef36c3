// sorvanta-cli edit dynamics, randomize, revise-parameters, tempo-rests and
// tempo-series: the options typed into the dialogs' boxes, what the status
// line said printed before the track counts, and the exit codes.
#include <filesystem>

#include "edits/RandomizePassage.h"
#include "support/PassageFixture.h"
#include "support/RunCli.h"

namespace sorvanta::testing {
namespace {

// The edits run through the command line on a small piece, and the results are read back as
// records or as raw bytes. Records show which field changed, while bytes show that nothing at all
// did.
class ValueEditsCommand : public PassageFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, because the tracks below are written into the
        // piece it prepares.
        PassageFixture::SetUp();
        // Track 1: two bars of quarter rests; track 2: a melody of eight
        // quarters with a rest in bar 2.
        GivenTrack(1, {Rest(1), Rest(1), Rest(1), Rest(1), Rest(2), Rest(2), Rest(2), Rest(2)});
        auto melody = QuartersInBars({1, 1, 1, 1, 2, 2, 2, 2});
        // Index 5 is the second item of bar 2. A rest in the middle of the melody shows whether an
        // edit skips it or counts it as a note.
        melody[5] = Rest(2);
        GivenTrack(2, melody);
    }

    // A rest has note name R, octave 0 and dynamics 0. The dynamics are the fifth value and the
    // bar is the last.
    static TrackRecord Rest(int bar) { return {"R", "0", "q", "0", "0", std::to_string(bar)}; }

    // The options are taken by value because the edit name and the piece directory are put in
    // front of them. The lists in a case table therefore stay as they were written.
    CliRun Edit(const std::string& edit, std::vector<std::string> options)
    {
        options.insert(options.begin(), {"edit", edit, session.pieceDirectory});
        return RunCli(options);
    }

    // Reads one field from each item of a track, in track order. The field is passed as a pointer
    // to member, such as &TrackRecord::dynamics, so a whole ramp can be compared in one go.
    std::vector<std::string> Field(int track, std::string TrackRecord::*field)
    {
        std::vector<std::string> values;
        for (const TrackRecord& record : Items(track)) {
            values.push_back(record.*field);
        }
        return values;
    }

    std::string TrackBytes(int track) const { return FileBytes(Paths().TrackFile(track)); }
};

TEST_F(ValueEditsCommand, ACrescendoEndsOnTheToValueAndAPercentageSaysWhenItHeldTheVelocities)
{
    CliRun run = Edit("dynamics", {"--tracks", "2", "--from", "1", "--to", "2", "--from-value", "40", "--to-value",
                                   "100"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The text before the first "Track" must be empty, so the output has to open with the track
    // count. If "Track" were not there at all, the whole output would be compared and any text
    // would fail.
    EXPECT_EQ(run.out.substr(0, run.out.find("Track")), "") << "no status-line note for a ramp";
    // Seven notes and a rest: the rest keeps its dynamics and takes no step.
    EXPECT_EQ(Field(2, &TrackRecord::dynamics),
              (std::vector<std::string>{"40", "50", "60", "70", "80", "0", "90", "100"}));

    // This run works on the values the ramp has just left. In bar 2, 80 becomes 104 and 90 becomes
    // 117, while 100 would become 130 and is held at 127. Bar 1 lies outside the range and stays.
    run = Edit("dynamics", {"--tracks", "2", "--from", "2", "--to", "2", "--percent", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Field(2, &TrackRecord::dynamics),
              (std::vector<std::string>{"40", "50", "60", "70", "104", "0", "117", "127"}));
    // Searching backwards from position 0 can match only at the very start, so this asks that
    // something is printed before the first track count.
    EXPECT_EQ(run.out.rfind("Track ", 0), std::string::npos) << "the clamp is said first: " << run.out;
    EXPECT_NE(run.out.find("127"), std::string::npos) << run.out;
}

// The command line and the window's operation must give the same bytes for the same seed. The test
// randomizes by command, undoes that, and then calls the operation directly on the restored track.
TEST_F(ValueEditsCommand, RandomizingWithASeedGivesTheWindowsValues)
{
    const std::string before = TrackBytes(2);
    const CliRun run = Edit("randomize", {"--tracks", "2", "--from", "1", "--to", "2", "--mode", "dynamics",
                                          "--lower", "60", "--upper", "61", "--seed", "1234"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Randomized with seed 1234\n", 0), 0u) << run.out;
    for (const std::string& value : Field(2, &TrackRecord::dynamics)) {
        // The limits allow 60 and 61; the 0 belongs to the rest, which is not given a velocity.
        EXPECT_TRUE(value == "60" || value == "61" || value == "0") << value;
    }
    const std::string byCli = TrackBytes(2);
    // If the edit had changed nothing, the comparison with the window's result further down would
    // prove very little.
    EXPECT_NE(byCli, before);

    // The window's operation with the same seed on the piece as it was.
    ASSERT_EQ(RunCli({"undo", session.pieceDirectory}).exitCode, 0);
    // A seed repeats a result only from the same starting notes, so the undo has to bring back the
    // exact bytes before the second run.
    ASSERT_EQ(TrackBytes(2), before);
    // No mode is set here, so the test also relies on the default of these parameters matching
    // --mode dynamics on the command line.
    RandomizeParams params;
    params.track = 2;
    params.passage.rangeFrom = 1;
    params.passage.rangeTo = 2;
    params.lower = 60;
    params.upper = 61;
    params.seed = 1234;
    ASSERT_TRUE(RandomizePassage(session, ui, params));
    EXPECT_EQ(TrackBytes(2), byCli);
    EXPECT_EQ(ui.status[1], "Randomized with seed 1234");

    // Without a seed a fresh one is used, and printed.
    const CliRun fresh = Edit("randomize", {"--tracks", "2", "--from", "1", "--to", "2", "--mode", "dynamics",
                                            "--lower", "1", "--upper", "127"});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    // The values cannot be known in advance without a seed, so just the line that names the seed
    // is checked. With that number a run can be repeated.
    EXPECT_EQ(fresh.out.rfind("Randomized with seed ", 0), 0u) << fresh.out;
}

// A rest inside the passage takes the new duration but neither the note name nor the octave, as
// either would turn it into something other than a rest.
TEST_F(ValueEditsCommand, RevisingParametersLeavesRestsAsRests)
{
    const CliRun run = Edit("revise-parameters", {"--tracks", "2", "--from", "2", "--to", "2", "--note", "d",
                                                  "--octave", "5", "--duration", "E"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto items = Items(2);
    ASSERT_EQ(items.size(), 8u);
    // The first note of bar 2 keeps its dynamics of 64, for which no option was given. The typed d
    // and E are stored as D and e.
    EXPECT_EQ(items[4], (TrackRecord{"D", "5", "e", "0", "64", "2"}));
    EXPECT_EQ(items[5], (TrackRecord{"R", "0", "e", "0", "0", "2"}));
    EXPECT_EQ(items[0], (TrackRecord{"C", "4", "q", "0", "64", "1"})) << "bar 1 left alone";
}

// The three runs build on each other: the eighth rests give the tempos their places, and the last
// run revises the tempos that the second one inserted.
TEST_F(ValueEditsCommand, RestsThenASeriesOfTemposOnTrackOne)
{
    CliRun run = Edit("tempo-rests", {"--from-bar", "2", "--to-bar", "2", "--rest-value", "E", "--rests-per-bar", "8"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Bar 1 keeps its four quarter rests and the four in bar 2 give way to eight eighths: 4 + 8 =
    // 12.
    EXPECT_NE(run.out.find("Track 1: 12 items\n"), std::string::npos) << run.out;

    run = Edit("tempo-series", {"--from", "2", "--to", "2", "--insert", "--from-value", "60", "--to-value", "95"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto items = Items(1);
    // One TEMPO goes in front of each of the eight rests in bar 2: 12 + 8 = 20. The size has to
    // hold before the loop, which also reads the item after each TEMPO.
    ASSERT_EQ(items.size(), 20u);
    std::vector<std::string> speeds;
    // Items 0 to 3 are bar 1. From index 4 on, tempo and rest alternate, so a step of 2 lands on
    // each TEMPO, the last one at index 18.
    for (std::size_t i = 4; i < items.size(); i += 2) {
        EXPECT_EQ(items[i].noteName, "TEMPO");
        EXPECT_EQ(items[i + 1], (TrackRecord{"R", "0", "e", "0", "0", "2"}));
        // A TEMPO item carries its speed in the dynamics field.
        speeds.push_back(items[i].dynamics);
    }
    // Eight tempos have seven steps between them: (95 - 60) / 7 = 5.
    EXPECT_EQ(speeds, (std::vector<std::string>{"60", "65", "70", "75", "80", "85", "90", "95"}));

    // Revised without --insert, slower by a tenth.
    run = Edit("tempo-series", {"--from", "2", "--to", "2", "--percent", "-10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Items(1).size(), 20u);
    EXPECT_EQ(Items(1)[4].dynamics, "54");
    // The last tempo was 95. A tenth less is 85.5, which is stored as 86, while the first goes
    // from 60 to exactly 54.
    EXPECT_EQ(Items(1)[18].dynamics, "86");
}

TEST_F(ValueEditsCommand, RestsBeyondTheCapacityNeedTheCapacityBoxAnswered)
{
    // A piece without a header file holds 2000 items a track: 2000 rests
    // do not fit until --grow answers the box.
    const std::string before = TrackBytes(1);
    // Two bars of 1000 rests make 2000. The rest value is left out, which the command accepts, so
    // the exit code of 1 comes from the capacity and not from the options.
    CliRun run = Edit("tempo-rests", {"--from-bar", "1", "--to-bar", "2", "--rests-per-bar", "1000"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(TrackBytes(1), before) << "the bars stay when the rests cannot fit";
    run = Edit("tempo-rests", {"--from-bar", "1", "--to-bar", "2", "--rests-per-bar", "1000", "--grow", "3000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The new rests replace the eight that stood in the two bars, so the count is 2000 and not
    // 2008.
    EXPECT_NE(run.out.find("Track 1: 2000 items\n"), std::string::npos) << run.out;
}

// Three outcomes are kept apart. Code 0 is a command that ran and stopped with its own message, 1
// is a value that a box refuses, and 2 is a wrong set of options, such as one left out, one the
// edit does not take, or an unknown mode.
TEST_F(ValueEditsCommand, ExitCodes)
{
    struct Case {
        const char* name;
        const char* edit;
        std::vector<std::string> options;
        int exitCode;
        const char* err;  // the start of stderr; nullptr: not checked
    };
    // The cases that end with 0 depend on the fixture: track 1 holds rests but no TEMPO to
    // randomize, and track 2 has no bar 3.
    const Case cases[] = {
        {"a randomize the command stops with its message", "randomize",
         {"--tracks", "1", "--from", "1", "--to", "2", "--mode", "tempo", "--lower", "40", "--upper", "200"}, 0,
         "Randomize: A series of Tempos has to be set up first\n"},
        {"a bar the track lacks", "dynamics",
         {"--tracks", "2", "--from", "3", "--to", "3", "--from-value", "40", "--to-value", "90"}, 0,
         "Validate Bar Numbers: Bar number 3 Track 2 not found\n"},
        {"a From Value of 0", "dynamics",
         {"--tracks", "2", "--from", "1", "--to", "2", "--from-value", "0", "--to-value", "90"}, 1,
         "Edit Dynamics: From Value: From Value must be a number from 1 to 127.\n"},
        {"a track the piece lacks", "dynamics",
         {"--tracks", "17", "--from", "1", "--to", "2", "--from-value", "40", "--to-value", "90"}, 1,
         "Edit Dynamics: --tracks takes track numbers 1 to 16 separated by commas, or all\n"},
        {"by item on two tracks", "dynamics",
         {"--tracks", "2,3", "--by-item", "--from", "1", "--to", "2", "--from-value", "40", "--to-value", "90"}, 1,
         "Selection by Item: Selection by Item can only be for one track\n"},
        {"limits the wrong way round", "randomize",
         {"--tracks", "2", "--from", "1", "--to", "2", "--mode", "dynamics", "--lower", "61", "--upper", "60"}, 1,
         nullptr},
        {"randomizing track 17", "randomize",
         {"--tracks", "17", "--from", "1", "--to", "2", "--mode", "dynamics", "--lower", "1", "--upper", "9"}, 1,
         nullptr},
        {"octave 9", "revise-parameters", {"--tracks", "2", "--from", "1", "--to", "1", "--octave", "9"}, 1, nullptr},
        {"no rest a bar", "tempo-rests", {"--from-bar", "1", "--to-bar", "2", "--rests-per-bar", "0"}, 1, nullptr},
        {"a speed of 1000", "tempo-series", {"--from", "1", "--to", "2", "--from-value", "1", "--to-value", "1000"}, 1,
         nullptr},
        {"randomize without --mode", "randomize", {"--tracks", "2", "--from", "1", "--to", "2", "--lower", "1", "--upper", "9"}, 2,
         nullptr},
        {"a mode that is none", "randomize",
         {"--tracks", "2", "--from", "1", "--to", "2", "--mode", "loud", "--lower", "1", "--upper", "9"}, 2, nullptr},
        {"tempo-series takes no --tracks", "tempo-series",
         {"--tracks", "2", "--from", "1", "--to", "2", "--from-value", "60", "--to-value", "90"}, 2, nullptr},
        {"tempo-rests without its bars", "tempo-rests", {"--rest-value", "q"}, 2, nullptr},
        {"dynamics without --tracks", "dynamics", {"--from", "1", "--to", "2", "--from-value", "40", "--to-value", "90"},
         2, nullptr},
    };
    // Both tracks are joined into one string taken before the first case. No case may write, so
    // this one copy serves them all.
    const std::string before = TrackBytes(1) + TrackBytes(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Edit(c.edit, c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.err) {
            // The expected text is compared with the start of stderr, so further output after it
            // does not fail the case.
            EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err);
        }
        EXPECT_EQ(TrackBytes(1) + TrackBytes(2), before);
    }
}

}  // namespace
}  // namespace sorvanta::testing
