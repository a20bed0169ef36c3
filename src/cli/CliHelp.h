#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace sorvanta::cli {

inline constexpr std::size_t HelpWidth = 80;

// text broken at blanks into lines of at most width columns, to follow
// something that already fills startColumn columns of the first line; the
// lines after the first are indented by indent blanks. A word longer than a
// line stands on a line of its own.
std::string WrapText(const std::string& text, std::size_t startColumn, std::size_t indent,
                     std::size_t width = HelpWidth);

// "midi [OPTION]... PIECE": the command's name and what it takes, as the
// usage lines write it. formLeads puts the first operand, which chooses the
// form, before the options.
std::string Synopsis(const std::string& command, const CliSyntax& syntax, bool formLeads);

// The help of one command: usage line, summary and the table of options.
void PrintCommandHelp(std::ostream& out, const std::string& command, const CliSyntax& syntax, bool formLeads);

}  // namespace sorvanta::cli
