/*
 * Checks how words become operands and options, and how the help is laid out from the same
 * CliSyntax. ParseCommandLine throws nothing these tests look for: it returns a CliParse that
 * holds the arguments, an error text, whether help was asked for and the syntax in force. The
 * tests build syntaxes by hand, so no real command is run. Most are tables of words with the
 * expected result; the later ones cover a syntax chosen by the first operand and the printed help.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "cli/CliHelp.h"
#include "cli/CliOptions.h"

namespace sorvanta::cli {
namespace {

using Given = std::map<std::string, std::optional<std::string>, std::less<>>;

// The syntax most tests share, with one or more options of each kind: a required value, no value
// and an optional value. An option's fields are its long name, its letter or 0 for none, the kind
// of value, the value's label and the help text.
const CliSyntax midiLike{{"PIECE"},
                         "Writes the piece.",
                         {{"output", 'o', OptionValue::Required, "FILE", "where to"},
                          {"modified", 'm', OptionValue::None, "", "silence some"},
                          {"patch", 0, OptionValue::Required, "N", "the patch"},
                          {"title", 0, OptionValue::Required, "TEXT", "the title"},
                          {"active-sense", 0, OptionValue::Optional, "INTERVAL", "the interval"}}};

TEST(ParseCommandLine, AcceptsTheGnuForms)
{
    // In options, nullopt means that the option was given without a value, which differs from the
    // empty string of "--title=". A required value takes the next word even if it looks like an
    // option, while an optional one takes 600 but leaves P.PCR as the operand. In the bundle -mo
    // the flag comes first, and the o takes the following word.
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::vector<std::string> operands;
        Given options;
    } cases[] = {
        {"option after the operand", {"P.PCR", "--patch", "5"}, {"P.PCR"}, {{"patch", "5"}}},
        {"option before the operand", {"--patch", "5", "P.PCR"}, {"P.PCR"}, {{"patch", "5"}}},
        {"value after =", {"--patch=5", "P.PCR"}, {"P.PCR"}, {{"patch", "5"}}},
        {"empty value after =", {"P.PCR", "--title="}, {"P.PCR"}, {{"title", ""}}},
        {"value holding =", {"--title=a=b", "P.PCR"}, {"P.PCR"}, {{"title", "a=b"}}},
        {"short option, value apart", {"-o", "out.mid", "P.PCR"}, {"P.PCR"}, {{"output", "out.mid"}}},
        {"short option, value joined", {"-oout.mid", "P.PCR"}, {"P.PCR"}, {{"output", "out.mid"}}},
        {"- as a value", {"P.PCR", "-o", "-"}, {"P.PCR"}, {{"output", "-"}}},
        {"a value that looks like an option", {"--title", "--modified", "P.PCR"}, {"P.PCR"},
         {{"title", "--modified"}}},
        {"bundled short options", {"-mo", "x", "P.PCR"}, {"P.PCR"}, {{"modified", std::nullopt}, {"output", "x"}}},
        {"the last of two values", {"--patch=1", "P.PCR", "--patch", "2"}, {"P.PCR"}, {{"patch", "2"}}},
        {"-- ends the options", {"--modified", "--", "--odd.PCR"}, {"--odd.PCR"}, {{"modified", std::nullopt}}},
        {"- alone is an operand", {"-"}, {"-"}, {}},
        {"optional value from the next word", {"--active-sense", "600", "P.PCR"}, {"P.PCR"},
         {{"active-sense", "600"}}},
        {"optional value left out", {"--active-sense", "P.PCR"}, {"P.PCR"}, {{"active-sense", std::nullopt}}},
        {"optional value after =", {"P.PCR", "--active-sense=7"}, {"P.PCR"}, {{"active-sense", "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliParse parse = ParseCommandLine(c.words, midiLike);
        EXPECT_EQ(parse.error, "");
        EXPECT_FALSE(parse.helpAsked);
        EXPECT_EQ(parse.arguments.operands, c.operands);
        // The maps are compared whole, so an option that was not given must be absent, not present
        // with an empty value.
        EXPECT_EQ(parse.arguments.options, c.options);
    }
}

TEST(ParseCommandLine, NamesWhatIsWrong)
{
    // The last field of the option makes it required, and the square brackets make NAME an operand
    // that may be left out.
    const CliSyntax withRequired{{"PIECE", "[NAME]"}, "", {{"track", 't', OptionValue::Required, "N", "", true}}};
    // The syntax is held by reference, so the objects the rows name must outlive the table. The
    // expected errors spell an option as it was typed, -o or --patch, and one from a bundle by its
    // own letter: -mx complains of -x.
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const CliSyntax& syntax;
        std::string error;
    } cases[] = {
        {"unknown long option", {"P.PCR", "--loud"}, midiLike, "unknown option '--loud'"},
        {"unknown short option", {"-x", "P.PCR"}, midiLike, "unknown option '-x'"},
        {"unknown letter in a bundle", {"-mx", "P.PCR"}, midiLike, "unknown option '-x'"},
        {"a flag given a value", {"--modified=yes", "P.PCR"}, midiLike, "option '--modified' takes no value"},
        {"a value missing at the end", {"P.PCR", "--patch"}, midiLike, "option '--patch' needs a value"},
        {"a short option's value missing", {"P.PCR", "-o"}, midiLike, "option '-o' needs a value"},
        {"no operand", {"--modified"}, midiLike, "PIECE is missing"},
        {"one operand too many", {"A.PCR", "B.PCR"}, midiLike, "unexpected argument 'B.PCR'"},
        {"one operand too many after --", {"--", "A.PCR", "-x"}, midiLike, "unexpected argument '-x'"},
        {"a required option missing", {"P.PCR"}, withRequired, "the option --track is required"},
        {"an optional operand beyond the last", {"-t1", "P.PCR", "N", "M"}, withRequired, "unexpected argument 'M'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliParse parse = ParseCommandLine(c.words, c.syntax);
        EXPECT_EQ(parse.error, c.error);
        EXPECT_FALSE(parse.Ok());
    }
    // The same syntax accepts the piece with and without the optional NAME, and the required
    // option before or after it, which shows that the errors above come from the words alone.
    EXPECT_TRUE(ParseCommandLine({"-t", "1", "P.PCR"}, withRequired).Ok());
    EXPECT_TRUE(ParseCommandLine({"P.PCR", "--track=1", "NAME"}, withRequired).Ok());
}

TEST(ParseCommandLine, HelpIsAskedWhereverItStands)
{
    // Help is found after other words, before an unknown option and as the last letter of a
    // bundle. In the first two rows PIECE is missing as well, and that must not be reported
    // either.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"P.PCR", "--patch=5", "--help"}, {"--help", "--loud"}, {"-mh"}}) {
        SCOPED_TRACE(words.back());
        const CliParse parse = ParseCommandLine(words, midiLike);
        EXPECT_TRUE(parse.helpAsked);
        EXPECT_EQ(parse.error, "");
    }
    // After -- it is a piece's name like any other.
    const CliParse operand = ParseCommandLine({"--", "--help"}, midiLike);
    EXPECT_FALSE(operand.helpAsked);
    EXPECT_EQ(operand.arguments.operands, std::vector<std::string>{"--help"});
}

// A command whose first operand chooses a form, each form with options
// known only at run time.
TEST(ParseCommandLine, TheFirstOperandCanChooseTheOptions)
{
    // The command's own syntax has no options. It applies until the first operand is read; the
    // form's syntax then takes its place.
    const CliSyntax edit{{"EDIT", "PIECE"}, "Runs an edit.", {}};
    int asked = 0;
    // Returning nullopt says that the word names no form, which the parser reports with the label
    // of the first operand, as in "unknown EDIT 'MOVE'".
    const SyntaxOfForm formOf = [&](const std::string& word) -> std::optional<CliSyntax> {
        ++asked;
        if (word != "COPY") {
            return std::nullopt;
        }
        std::vector<CliOption> fields;
        for (const char* field : {"from", "to"}) {
            // Both fields are required, so leaving out --to is an error even when --from is there.
            fields.push_back({field, 0, OptionValue::Required, "BAR", "", true});
        }
        return CliSyntax{{"COPY", "PIECE"}, "Copies bars.", fields};
    };

    const CliParse copy = ParseCommandLine({"COPY", "--from=3", "P.PCR", "--to", "5"}, edit, formOf);
    EXPECT_EQ(copy.error, "");
    // The form is looked up once for a command line, though options follow on both sides of P.PCR.
    // This must be checked before the parses below, which raise the count again.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(copy.arguments.operands, (std::vector<std::string>{"COPY", "P.PCR"}));
    EXPECT_EQ(copy.arguments.options, (Given{{"from", "3"}, {"to", "5"}}));
    // The result carries the form's syntax, not the one passed in, so a caller can print the help
    // that fits.
    EXPECT_EQ(copy.syntax.summary, "Copies bars.");

    EXPECT_EQ(ParseCommandLine({"COPY", "P.PCR", "--from=3"}, edit, formOf).error, "the option --to is required");
    EXPECT_EQ(ParseCommandLine({"MOVE", "P.PCR"}, edit, formOf).error, "unknown EDIT 'MOVE'");
    // Before the form is named its options are not known.
    EXPECT_EQ(ParseCommandLine({"--from=3", "COPY", "P.PCR"}, edit, formOf).error, "unknown option '--from'");

    const CliParse formHelp = ParseCommandLine({"COPY", "--help"}, edit, formOf);
    EXPECT_TRUE(formHelp.helpAsked);
    EXPECT_EQ(formHelp.syntax.summary, "Copies bars.");
    // With no form named the help is the command's own, and the missing operands are no error.
    const CliParse commandHelp = ParseCommandLine({"--help"}, edit, formOf);
    EXPECT_TRUE(commandHelp.helpAsked);
    EXPECT_EQ(commandHelp.syntax.summary, "Runs an edit.");
}

TEST(CommandHelp, ListsEveryOptionWithinEightyColumns)
{
    CliSyntax syntax = midiLike;
    // A word of 100 letters between two short ones tests wrapping where no break can make the text
    // fit.
    syntax.summary = std::string(30, 'w') + " " + std::string(100, 'L') + " end";
    syntax.options.push_back({"a-very-long-option-name", 0, OptionValue::Required, "VALUE",
                              "a help text long enough to need more than the one line that is left to it"});
    std::ostringstream out;
    PrintCommandHelp(out, "midi", syntax, false);
    const std::string help = out.str();
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: sorvanta-cli midi [OPTION]... PIECE");
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // The summary's long word is the one exception to the width, and its line must hold
        // nothing else, not even an indent.
        if (line.find(std::string(100, 'L')) == std::string::npos) {  // a word wider than the page stands alone
            EXPECT_LE(line.size(), HelpWidth) << line;
        } else {
            EXPECT_EQ(line, std::string(100, 'L'));
        }
    }
    // The newline after the longest label makes sure that no help text follows on its line.
    // Options without a letter are indented so that their long names line up with the others, and
    // -h is listed though the syntax does not name it.
    for (const char* label : {"  -o, --output=FILE", "  -m, --modified", "      --active-sense[=INTERVAL]",
                              "      --a-very-long-option-name=VALUE\n", "  -h, --help"}) {
        EXPECT_NE(help.find(label), std::string::npos) << label;
    }
    // A label too wide for the column has its text below, in the column.
    const std::size_t outputLine = help.find("  -o, --output=FILE");
    // The column is measured from the output rather than written down here: it is the distance
    // from the start of the --output line to its help text. The long option's text must start
    // below its label after exactly that many spaces.
    const std::size_t column = help.find("where to", outputLine) - outputLine;
    EXPECT_NE(help.find("VALUE\n" + std::string(column, ' ') + "a help text long"), std::string::npos) << help;
}

TEST(CommandHelp, TheUsageLineShowsTheChosenFormAndRequiredOptions)
{
    const CliSyntax copy{{"COPY", "PIECE"}, "", {{"from", 0, OptionValue::Required, "BAR", "", true}}};
    // With true the first operand is the chosen form, so it moves ahead of the options. A required
    // option is written out with its value, and [OPTION]... stands for the rest.
    EXPECT_EQ(Synopsis("edit", copy, true), "edit COPY --from=BAR [OPTION]... PIECE");
    // With false every operand follows the options. [OPTION]... appears even though this syntax
    // lists none.
    EXPECT_EQ(Synopsis("items", {{"PIECE"}, "", {}}, false), "items [OPTION]... PIECE");
}

}  // namespace
}  // namespace sorvanta::cli
