#pragma once

#include <string>
#include <vector>

namespace sorvanta::cli {

class CliUserInterface;

// Exit statuses shared by every command.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;  // the command ran and was refused or failed
inline constexpr int ExitUsage = 2;    // the command line itself is wrong

// One command of sorvanta-cli. Each lives in its own file, cli/<Name>Command.cpp,
// as a function <Name>Command() returning this description.
struct CliCommand {
    const char* name;
    const char* arguments;  // shown after the name in the usage text
    const char* summary;
    // args are the words after the command's name.
    int (*run)(const std::vector<std::string>& args, CliUserInterface& ui);
};

// Prints "sorvanta-cli: " + text to stderr and returns ExitUsage.
int UsageError(const std::string& text);

}  // namespace sorvanta::cli
