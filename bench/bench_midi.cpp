// Times the whole `sorvanta-cli midi` path (recompiling 16 track files,
// checking the balance, writing the .MID file) against csvmidi -x encoding the
// same events, at 2,000 and 32,766 items per track, and reports the ratio,
// the peak memory of each run and how the time grows with the items.
//
// bench_midi [SORVANTA_CLI] [RUNS]   (default: the sorvanta-cli of this build, 5 runs)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "MidiBenchPiece.h"

extern char** environ;

namespace {

struct Measure {
    double seconds = 0;
    long peakKb = 0;
};

// Runs a program (no shell) with its output discarded and returns its wall
// time and peak resident memory.
Measure Run(const std::vector<std::string>& arguments)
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
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed with status " + std::to_string(status));
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

Measure Median(const std::vector<std::string>& arguments, int runs)
{
    std::vector<Measure> all;
    for (int i = 0; i < runs; ++i) {
        all.push_back(Run(arguments));
    }
    std::sort(all.begin(), all.end(), [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
    Measure median = all[all.size() / 2];
    for (const Measure& m : all) {
        median.peakKb = std::max(median.peakKb, m.peakKb);
    }
    return median;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Row {
    int items;
    Measure ours;
    Measure csvmidi;
    bool sameBytes;
};

Row Compare(const std::string& cli, const std::filesystem::path& scratch, int items, int runs)
{
    const std::string title = "BENCH" + std::to_string(items);
    const bench::BenchPiece piece = bench::MakeBenchPiece(items);
    const auto pieceDirectory = bench::WritePieceDirectory(piece, scratch, title);
    const auto csv = scratch / (title + ".csv");
    const auto csvMidi = scratch / (title + ".csvmidi.mid");
    bench::WriteFile(csv, bench::MidiCsv(piece));

    Row row{items, Median({cli, "midi", pieceDirectory.string()}, runs),
            Median({"csvmidi", "-x", csv.string(), csvMidi.string()}, runs), false};
    // The two files must carry the same events: ours ends with ten 0x1A bytes
    // that csvmidi does not write.
    std::string ours = ReadAll(pieceDirectory / (title + ".MID"));
    if (ours.size() >= 10) {
        ours.resize(ours.size() - 10);
    }
    row.sameBytes = ours == ReadAll(csvMidi);
    return row;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string cli = argc > 1 ? argv[1] : "";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (cli.empty()) {
        cli = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "sorvanta-cli").string();
    }
    const auto scratch = std::filesystem::temp_directory_path() / ("sorvanta-bench-midi-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    int failures = 0;
    try {
        std::vector<Row> rows;
        for (int items : {2000, 4000, 16383, 32766}) {
            rows.push_back(Compare(cli, scratch, items, runs));
        }
        std::printf("%8s %12s %10s %12s %10s %7s %s\n", "items", "sorvanta s", "peak MB", "csvmidi s", "peak MB",
                    "ratio", "same bytes");
        for (const Row& row : rows) {
            std::printf("%8d %12.4f %10.1f %12.4f %10.1f %7.3f %s\n", row.items, row.ours.seconds,
                        row.ours.peakKb / 1024.0, row.csvmidi.seconds, row.csvmidi.peakKb / 1024.0,
                        row.ours.seconds / row.csvmidi.seconds, row.sameBytes ? "yes" : "NO");
            failures += row.sameBytes ? 0 : 1;
        }
        const Row& half = rows[2];
        const Row& full = rows[3];
        const double growth = full.ours.seconds / half.ours.seconds;
        const double ratio = full.ours.seconds / full.csvmidi.seconds;
        const double peakMb = full.ours.peakKb / 1024.0;
        std::printf("\nat 32766 items per track: %.3f of csvmidi's time (goal at most 0.5), peak %.1f MB (goal under 64)\n",
                    ratio, peakMb);
        std::printf("twice the items (16383 -> 32766): %.2f times the time (goal at most 2.2)\n", growth);
        failures += ratio <= 0.5 ? 0 : 1;
        failures += peakMb < 64 ? 0 : 1;
        failures += growth <= 2.2 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        failures = 1;
    }
    std::filesystem::remove_all(scratch);
    return failures == 0 ? 0 : 1;
}
