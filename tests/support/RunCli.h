#pragma once

#include <functional>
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

// The same for any program, with the named environment variables removed,
// and inChild run in the child process just before the program starts (to
// lower a limit, say, that must not hold in the test itself). A program still
// running after a minute is stopped (exit code 128 + SIGALRM), so a test that
// expects it to end fails rather than hangs.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& unsetVariables = {},
                  const std::function<void()>& inChild = {});

// sorvanta-cli with inChild run in the child process, as above.
CliRun RunCli(const std::vector<std::string>& arguments, const std::function<void()>& inChild);

}  // namespace sorvanta::testing
