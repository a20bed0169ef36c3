/*
 * Runs one program as a child process and turns the way it ended into a ProgramOutcome.
 */
#include "cli/SpawnedProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace sorvanta::cli {

ProgramOutcome SpawnedProgram::RunProgramAndWait(const std::vector<std::string>& programAndArguments)
{
    if (programAndArguments.empty() || programAndArguments.front().empty()) {
        return {};
    }
    std::vector<char*> argv;
    for (const std::string& word : programAndArguments) {
        // The pointers borrow the caller's strings, which outlive the call.
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs, so EINTR waits again.
        if (errno != EINTR) {
            return {true, 1};
        }
    }
    if (WIFSIGNALED(status)) {
        // Follows the shell's convention: signal 9 gives 137.
        return {true, 128 + WTERMSIG(status)};
    }
    return {true, WEXITSTATUS(status)};
}

}  // namespace sorvanta::cli
