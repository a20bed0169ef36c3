/*
 * Runs the command line program through RunCli and checks the exit code and the exact or partial
 * text of its two output streams. The help test is driven by the program itself: CommandNames cuts
 * the command list out of the main help, and each name found is then run with --help. Its texts
 * also go through ExpectAtMostEightyColumns. Mistakes on the command line must exit with 2, leave
 * the standard output empty and point to the help that fits.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/RunCli.h"

namespace sorvanta {
namespace {

using testing::RunCli;

TEST(Cli, VersionAndHelp)
{
    const auto version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Takes the first line with its newline. Without a newline, npos + 1 wraps to 0, the substring
    // is empty and the comparison fails.
    EXPECT_EQ(version.out.substr(0, version.out.find('\n') + 1), "sorvanta-cli (Sorvanta) 3.0\n");

    const auto help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: sorvanta-cli COMMAND"), std::string::npos);
}

TEST(Cli, AMissingOrUnknownCommandIsAUsageError)
{
    const auto none = RunCli({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("Usage:"), std::string::npos);

    const auto unknown = RunCli({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "sorvanta-cli: unknown command 'frobnicate' (see sorvanta-cli --help)\n");
    EXPECT_EQ(unknown.out, "");
}

// The names of the commands as the program's help lists them.
std::vector<std::string> CommandNames(const std::string& help)
{
    std::vector<std::string> names;
    // A help text without this heading makes find return npos, and substr then throws instead of
    // yielding an empty list.
    std::istringstream lines(help.substr(help.find("\nCommands:\n")));
    for (std::string line; std::getline(lines, line);) {
        // Names are indented by exactly two spaces, so deeper indented lines are skipped. In "
        // midi  text" the next space is at 6, which gives 6 - 2 = 4 characters.
        if (line.starts_with("  ") && line[2] != ' ') {
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    return names;
}

void ExpectAtMostEightyColumns(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(Cli, EveryCommandExplainsItselfWithinEightyColumns)
{
    const auto help = RunCli({"--help"});
    ExpectAtMostEightyColumns(help.out);
    const std::vector<std::string> names = CommandNames(help.out);
    // Keeps the loop below from passing without having checked a single command.
    EXPECT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto run = RunCli({name, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        // The space after the name keeps a longer name with the same beginning from matching.
        EXPECT_TRUE(run.out.starts_with("Usage: sorvanta-cli " + name + " ")) << run.out;
        EXPECT_NE(run.out.find("\nOptions:\n"), std::string::npos);
        ExpectAtMostEightyColumns(run.out);
    }
    const auto midi = RunCli({"midi", "--help"});
    EXPECT_NE(midi.out.find("  -o, --output=FILE"), std::string::npos) << midi.out;
}

TEST(Cli, ACommandLineMistakeNamesTheCommandAndItsHelp)
{
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"midi"}, "sorvanta-cli: midi: PIECE is missing (see sorvanta-cli midi --help)\n"},
        {{"midi", "X.PCR", "--loud"}, "sorvanta-cli: midi: unknown option '--loud' (see sorvanta-cli midi --help)\n"},
        {{"recalc", "X.PCR", "Y.PCR"},
         "sorvanta-cli: recalc: unexpected argument 'Y.PCR' (see sorvanta-cli recalc --help)\n"},
        {{"--frobnicate"}, "sorvanta-cli: unknown option '--frobnicate' (see sorvanta-cli --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace sorvanta
