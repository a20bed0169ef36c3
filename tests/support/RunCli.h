#pragma once

#include <string>
#include <vector>

namespace sorvanta::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs sorvanta-cli (SORVANTA_CLI_PATH) with the arguments, no shell
// involved, in the current environment, and collects what it printed.
CliRun RunCli(const std::vector<std::string>& arguments);

}  // namespace sorvanta::testing
