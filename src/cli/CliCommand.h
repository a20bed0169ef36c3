#pragma once

#include <string>

#include "cli/CliOptions.h"

namespace sorvanta::cli {

class CliUserInterface;

// Exit statuses shared by every command.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;  // the command ran and was refused or failed
inline constexpr int ExitUsage = 2;    // the command line itself is wrong

// One command of sorvanta-cli. Each lives in its own file, cli/<Name>Command.cpp,
// as a function <Name>Command() returning this description; the command line
// has been checked against its syntax before run is called.
struct CliCommand {
    std::string name;
    CliSyntax syntax;
    int (*run)(const CliArguments& args, CliUserInterface& ui) = nullptr;
    // Set for a command whose first operand chooses a form with options of
    // its own; syntax then describes the command as a whole.
    SyntaxOfForm formOf = {};
};

// Prints "sorvanta-cli: " + text to stderr and returns ExitUsage.
int UsageError(const std::string& text);

}  // namespace sorvanta::cli
