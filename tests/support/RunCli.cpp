/*
 * Runs a program as a child process and returns its exit code with what it wrote to standard
 * output and standard error. The child writes to two temporary files instead of pipes, so it
 * cannot block on a full pipe while the parent waits, and the parent reads them only after the
 * wait.
 */
#include "support/RunCli.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace sorvanta::testing {
namespace {

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    // The child's writes moved the file offset, which the parent shares through the inherited
    // descriptor, so reading has to start with a rewind.
    lseek(fd, 0, SEEK_SET);
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

int AnonymousFile()
{
    FILE* file = tmpfile();
    if (file == nullptr) {
        throw std::runtime_error("tmpfile failed");
    }
    // The duplicate keeps the file alive after fclose; the system frees it once the last
    // descriptor is closed.
    const int fd = dup(fileno(file));
    fclose(file);
    return fd;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments)
{
    return RunProgram(SORVANTA_CLI_PATH, arguments);
}

CliRun RunCli(const std::vector<std::string>& arguments, const std::function<void()>& inChild)
{
    return RunProgram(SORVANTA_CLI_PATH, arguments, {}, inChild);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& unsetVariables, const std::function<void()>& inChild)
{
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into words, which must therefore stay unchanged until execv.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const int outFd = AnonymousFile();
    const int errFd = AnonymousFile();
    const pid_t child = fork();
    if (child == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        for (const std::string& name : unsetVariables) {
            unsetenv(name.c_str());
        }
        // A pending alarm survives execv, so it also limits the program that replaces this child.
        alarm(60);
        if (inChild) {
            inChild();
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips flushing the stdio buffers copied from the
        // parent, which would otherwise be written twice.
        _exit(127);
    }
    CliRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        // Death by signal 9 gives 128 + 9 = 137. If fork or waitpid fails, exitCode keeps its
        // initial -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.out = ReadAll(outFd);
    run.err = ReadAll(errFd);
    close(outFd);
    close(errFd);
    return run;
}

}  // namespace sorvanta::testing
