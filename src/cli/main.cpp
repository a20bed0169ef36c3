/*
 * Picks the command named by the first argument and runs it on the words that follow. Each command
 * supplies its name, its syntax and a run function; Run parses the words against that syntax, and
 * the result of the run function becomes the exit status. Help and version requests go to standard
 * output, usage errors to standard error.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "cli/CliUserInterface.h"
#include "ports/ProgramInfo.h"
#include "commands/StartUp.h"
#include "ports/ShowError.h"
#include "storage/IgnoreFileSizeSignal.h"

// The commands of sorvanta-cli, in the order the usage text lists them.
// Adding a command is one line here: X(Name) \ for the function
// NameCommand() in cli/NameCommand.cpp.
#define SORVANTA_CLI_COMMANDS(X) \
    X(Recalc) \
    X(Items) \
    X(Midi) \
    X(Balance) \
    X(Bars) \
    X(BalanceTracks) \
    X(Edit) \
    X(Undo) \
    X(Redo) \
    X(Play) \
    X(Convert) \
    /* end of the commands */

namespace sorvanta::cli {

// The first use of the list declares the functions: X(Undo) becomes CliCommand UndoCommand();. A
// name without such a function fails to link.
#define X(name) CliCommand name##Command();
SORVANTA_CLI_COMMANDS(X)
#undef X

namespace {

// The second use of the list calls each function, so the order of the list is the order of the
// commands.
std::vector<CliCommand> Commands()
{
    return {
#define X(name) name##Command(),
        SORVANTA_CLI_COMMANDS(X)
#undef X
    };
}

void PrintUsage(std::ostream& out)
{
    out << "Usage: sorvanta-cli COMMAND [OPTION]... ARGUMENT...\n"
           "       sorvanta-cli COMMAND --help\n"
           "       sorvanta-cli --help | --version\n"
           "\n"
           "PIECE is a piece directory (NAME.PCR) or the header file inside it. Options may\n"
           "come before or after it; -- ends the options.\n";
    const std::vector<CliCommand> commands = Commands();
    if (!commands.empty()) {
        out << "\nCommands:\n";
    }
    for (const CliCommand& command : commands) {
        out << "  " << WrapText(Synopsis(command.name, command.syntax, static_cast<bool>(command.formOf)), 2, 4)
            << "\n      " << WrapText(command.syntax.summary, 6, 6) << "\n";
    }
}

void PrintVersion(std::ostream& out)
{
    out << "sorvanta-cli (" << ProgramTitle << ") " << ProgramVersionText << "\n";
}

int Run(const CliCommand& command, const std::vector<std::string>& words)
{
    const bool formLeads = static_cast<bool>(command.formOf);
    const CliParse parse = ParseCommandLine(words, command.syntax, command.formOf);
    // Tested before Ok(), so a request for help wins over an error elsewhere on the line.
    if (parse.helpAsked) {
        PrintCommandHelp(std::cout, command.name, parse.syntax, formLeads);
        return ExitOk;
    }
    if (!parse.Ok()) {
        // When the command's first operand selects a form, the hint includes it, as in "COMMAND
        // FORM --help"; otherwise it names the command alone.
        const bool formChosen = formLeads && !parse.arguments.operands.empty();
        const std::string helpOf = command.name + (formChosen ? " " + parse.arguments.operands[0] : "");
        return UsageError(command.name + ": " + parse.error + " (see sorvanta-cli " + helpOf + " --help)");
    }
    CliUserInterface ui(std::cerr);
    ReportUnreadableSettings(ui);
    try {
        return command.run(parse.arguments, ui);
    } catch (const std::filesystem::filesystem_error& error) {
        // filesystem_error derives from std::exception, so its handler has to come first to be
        // reached.
        ShowError(ui, error.code().value());
    } catch (const std::exception& error) {
        ui.ShowMessage(error.what(), ProgramTitle, MessageIcon::Exclamation, MessageButtons::Ok);
    }
    return ExitFailure;
}

}  // namespace

int UsageError(const std::string& text)
{
    std::cerr << "sorvanta-cli: " << text << "\n";
    return ExitUsage;
}

}  // namespace sorvanta::cli

int main(int argc, char** argv)
{
    using namespace sorvanta::cli;
    sorvanta::IgnoreFileSizeSignal();
    // This test also guards the read of argv[1] below.
    if (argc < 2) {
        PrintUsage(std::cerr);
        return ExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        PrintUsage(std::cout);
        return ExitOk;
    }
    if (name == "--version") {
        PrintVersion(std::cout);
        return ExitOk;
    }
    for (const CliCommand& command : Commands()) {
        if (name == command.name) {
            // Skips the program and command names: "undo PIECE" passes on just PIECE.
            return Run(command, std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    // Only the wording depends on the dash; both cases return ExitUsage.
    if (name.starts_with("-")) {
        return UsageError("unknown option '" + name + "' (see sorvanta-cli --help)");
    }
    return UsageError("unknown command '" + name + "' (see sorvanta-cli --help)");
}
