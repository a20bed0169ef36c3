/*
 * Lays out a command's help from the same CliSyntax the parser reads. PrintCommandHelp joins the
 * pieces: Synopsis supplies the usage line, OptionLabel the left column of the option table, and
 * WrapText breaks the running text to the page width. Columns are counted in chars, and no state
 * is kept between calls.
 */
#include "cli/CliHelp.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace sorvanta::cli {
namespace {

// Option names wider than this have their text on the line below.
constexpr std::size_t widestOptionColumn = 30;

std::string OptionLabel(const CliOption& option)
{
    // Six blanks replace a missing short name, as many as "  -d, " fills, so the long names line
    // up.
    std::string label = option.shortName != 0 ? std::string("  -") + option.shortName + ", " : "      ";
    label += "--" + option.name;
    switch (option.value) {
    case OptionValue::None: break;
    case OptionValue::Required: label += "=" + option.valueName; break;
    case OptionValue::Optional: label += "[=" + option.valueName + "]"; break;
    }
    return label;
}

}  // namespace

std::string WrapText(const std::string& text, std::size_t startColumn, std::size_t indent, std::size_t width)
{
    const std::string margin(indent, ' ');
    std::string wrapped;
    std::size_t column = startColumn;
    std::size_t lineStart = column;  // the column where this line's words begin
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The first word of a line goes in without a blank or a width check, so an overlong word
        // never leaves an empty line before it.
        const bool firstOnLine = column == lineStart;
        // The 1 is the blank before the word: with width 80 and column 75, a word of four letters
        // still fits and one of five moves down.
        if (!firstOnLine && column + 1 + word.size() > width) {
            wrapped += "\n" + margin;
            column = lineStart = indent;
        } else if (!firstOnLine) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
    }
    return wrapped;
}

std::string Synopsis(const std::string& command, const CliSyntax& syntax, bool formLeads)
{
    std::string line = command;
    std::size_t first = 0;
    if (formLeads && !syntax.operands.empty()) {
        line += " " + syntax.operands[0];
        first = 1;
    }
    // Only required options are spelled out; "[OPTION]..." stands for the others.
    for (const CliOption& option : syntax.options) {
        if (option.required) {
            line += " --" + option.name + "=" + option.valueName;
        }
    }
    line += " [OPTION]...";
    for (std::size_t i = first; i < syntax.operands.size(); ++i) {
        line += " " + syntax.operands[i];
    }
    return line;
}

void PrintCommandHelp(std::ostream& out, const std::string& command, const CliSyntax& syntax, bool formLeads)
{
    const std::string usage = "Usage: sorvanta-cli ";
    out << usage << WrapText(Synopsis(command, syntax, formLeads), usage.size(), usage.size()) << "\n";
    out << WrapText(syntax.summary, 0, 0) << "\n\nOptions:\n";
    std::vector<CliOption> options = syntax.options;
    // The parser accepts --help without a declaration, so the table has to add it; its width of 14
    // also keeps column above zero.
    options.push_back({"help", 'h', OptionValue::None, "", "show this help and exit"});
    std::size_t column = 0;
    for (const CliOption& option : options) {
        // The 2 keeps two blanks between label and text: "  -d, --directory=DIR" has 21 characters
        // and asks for 23.
        const std::size_t width = OptionLabel(option).size() + 2;
        if (width <= widestOptionColumn) {
            column = std::max(column, width);
        }
    }
    for (const CliOption& option : options) {
        std::string label = OptionLabel(option);
        if (label.size() + 2 > column) {
            out << label << "\n" << std::string(column, ' ') << WrapText(option.help, column, column) << "\n";
        } else {
            label.resize(column, ' ');
            out << label << WrapText(option.help, column, column) << "\n";
        }
    }
}

}  // namespace sorvanta::cli
