#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "ports/ProgramInfo.h"
#include "ports/ShowError.h"

// The commands of sorvanta-cli, in the order the usage text lists them.
// Adding a command is one line here: X(Name) \ for the function
// NameCommand() in cli/NameCommand.cpp.
#define SORVANTA_CLI_COMMANDS(X) \
    X(Recalc) \
    X(Items) \
    X(Midi) \
    X(Balance) \
    /* end of the commands */

namespace sorvanta::cli {

#define X(name) CliCommand name##Command();
SORVANTA_CLI_COMMANDS(X)
#undef X

namespace {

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
    out << "Usage: sorvanta-cli COMMAND [ARGUMENTS]\n"
           "       sorvanta-cli --help | --version\n"
           "\n"
           "PIECE is a piece directory (NAME.PCR) or the header file inside it.\n";
    const std::vector<CliCommand> commands = Commands();
    if (!commands.empty()) {
        out << "\nCommands:\n";
    }
    for (const CliCommand& command : commands) {
        out << "  " << command.name << " " << command.arguments << "\n      " << command.summary
            << "\n";
    }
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
        std::cout << sorvanta::ProgramVersionText << "\n";
        return ExitOk;
    }
    for (const CliCommand& command : Commands()) {
        if (name == command.name) {
            CliUserInterface ui(std::cerr);
            try {
                return command.run(std::vector<std::string>(argv + 2, argv + argc), ui);
            } catch (const std::filesystem::filesystem_error& error) {
                sorvanta::ShowError(ui, error.code().value());
            } catch (const std::exception& error) {
                ui.ShowMessage(error.what(), sorvanta::ProgramTitle, sorvanta::MessageIcon::Exclamation,
                               sorvanta::MessageButtons::Ok);
            }
            return ExitFailure;
        }
    }
    return UsageError("unknown command '" + name + "' (see sorvanta-cli --help)");
}
