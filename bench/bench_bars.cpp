// Times Locate Imbalance on a piece of 16 tracks of 32,766 items: the whole
// `sorvanta-cli bars` path (recompiling the 16 track files and measuring
// every bar) against `sorvanta-cli balance` on the same piece, and the
// measuring alone on the compiled items. Goals: bars under 1 s and under
// twice the time of balance.
//
// bench_bars [SORVANTA_CLI] [RUNS]   (default: the sorvanta-cli of this build, best of 9 runs)

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "CompiledBenchPiece.h"
#include "midi/BarImbalance.h"

extern char** environ;

namespace {

// Wall time of one run of a program (no shell), its output discarded; an
// exit status other than `expected` is an error.
double RunSeconds(const std::vector<std::string>& arguments, int expected)
{
    std::vector<char*> argv;
    for (const auto& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expected) {
        throw std::runtime_error(arguments[1] + " ended with status " + std::to_string(status));
    }
    return std::chrono::duration<double>(end - start).count();
}

// The fastest of several runs: other work on the machine only ever adds time.
double Best(const std::vector<std::string>& arguments, int expected, int runs)
{
    double best = RunSeconds(arguments, expected);
    for (int i = 1; i < runs; ++i) {
        best = std::min(best, RunSeconds(arguments, expected));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string cli = argc > 1 ? argv[1] : "";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (cli.empty()) {
        cli = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "sorvanta-cli").string();
    }
    const auto scratch = std::filesystem::temp_directory_path() / ("sorvanta-bench-bars-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    int failures = 0;
    try {
        const int items = 32766;
        const bench::BenchPiece piece = bench::MakeBenchPiece(items);
        const auto directory = bench::WritePieceDirectory(piece, scratch, "BARS");
        const double balance = Best({cli, "balance", directory.string()}, 0, runs);
        const double bars = Best({cli, "bars", directory.string()}, 0, runs);

        const sorvanta::Piece compiled = bench::CompiledPiece(piece);
        double measuring = 1e9;
        std::size_t found = 0;
        for (int i = 0; i < runs; ++i) {
            const auto start = std::chrono::steady_clock::now();
            found = sorvanta::MeasureBars(compiled).imbalances.size();
            measuring = std::min(measuring,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }

        std::printf("16 tracks of %d items, %d bars; best of %d runs, wall seconds\n", items, piece.bars, runs);
        std::printf("  sorvanta-cli balance   %8.4f\n", balance);
        std::printf("  sorvanta-cli bars      %8.4f   (%.2f times balance; goal under 1 s and under 2)\n", bars,
                    bars / balance);
        std::printf("  measuring the bars     %8.4f   (compiled items in memory, %zu found)\n", measuring, found);
        failures += bars < 1.0 ? 0 : 1;
        failures += bars < 2 * balance ? 0 : 1;
        failures += found == 0 ? 0 : 1;  // the bench piece is whole bar by bar
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        failures = 1;
    }
    std::filesystem::remove_all(scratch);
    return failures == 0 ? 0 : 1;
}
