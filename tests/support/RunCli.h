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

// The same for any program, with the named environment variables removed.
// A program still running after a minute is stopped (exit code 128 + SIGALRM),
// so a test that expects it to end fails rather than hangs.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& unsetVariables = {});

}  // namespace sorvanta::testing
