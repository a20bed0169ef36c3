// Times the whole `sorvanta-cli midi` path (recompiling 16 track files,
// checking the balance, writing the .MID file) and `sorvanta-cli recalc`
// (recompiling and writing the header file) against csvmidi -x encoding the
// same events, at 2,000 to 32,766 items per track, and reports the ratios,
// the peak memory of each run, how the time grows with the items and the peak
// memory of a 2,000-item piece whose capacity is the largest there is.
// The three programs run in turn, RUNS times: each ratio is taken within one
// turn, so a moment of load on a shared machine weighs on both sides of it,
// and the goals are judged at the median ratio (the minimum is shown too).
//
// bench_midi [SORVANTA_CLI] [RUNS]   (default: the sorvanta-cli of this build, 9 turns)

#include <fcntl.h>
#include <spawn.h>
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
    double seconds = 0;     // wall time
    double cpuSeconds = 0;  // user + system time
    long peakKb = 0;
};

// Runs a program (no shell) with its output discarded and returns its wall
// time and peak resident memory. The memory comes from /usr/bin/time: a
// child spawned from this process would count this process's own pages.
Measure Run(const std::vector<std::string>& program, const std::filesystem::path& memoryFile)
{
    std::vector<std::string> arguments = {"/usr/bin/time", "-f", "%M %U %S", "-o", memoryFile.string()};
    arguments.insert(arguments.end(), program.begin(), program.end());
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program[0] + " failed with status " + std::to_string(status));
    }
    long peakKb = 0;
    double user = 0, system = 0;
    std::ifstream(memoryFile) >> peakKb >> user >> system;
    return {std::chrono::duration<double>(end - start).count(), user + system, peakKb};
}

// The fastest of several runs: other work on the machine only ever adds time.
// The memory is the highest peak of all runs.
Measure Best(const std::vector<std::string>& arguments, const std::filesystem::path& scratch, int runs)
{
    Measure best = Run(arguments, scratch / "peak-memory");
    for (int i = 1; i < runs; ++i) {
        const Measure next = Run(arguments, scratch / "peak-memory");
        best.seconds = std::min(best.seconds, next.seconds);
        best.cpuSeconds = std::min(best.cpuSeconds, next.cpuSeconds);
        best.peakKb = std::max(best.peakKb, next.peakKb);
    }
    return best;
}

void KeepBest(Measure& best, const Measure& next, bool first)
{
    if (first) {
        best = next;
        return;
    }
    best.seconds = std::min(best.seconds, next.seconds);
    best.cpuSeconds = std::min(best.cpuSeconds, next.cpuSeconds);
    best.peakKb = std::max(best.peakKb, next.peakKb);
}

struct Ratios {
    std::vector<double> values;

    double Min() const { return *std::min_element(values.begin(), values.end()); }
    double Median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

// The machine's load while the turns ran: the ratios mean little without it.
std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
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
    Measure recalc;
    bool sameBytes;
    Ratios midiRatios;    // midi / csvmidi, one per turn
    Ratios recalcRatios;  // recalc / csvmidi
};

Row Compare(const std::string& cli, const std::filesystem::path& scratch, int items, int runs)
{
    const std::string title = "BENCH" + std::to_string(items);
    const bench::BenchPiece piece = bench::MakeBenchPiece(items);
    const auto pieceDirectory = bench::WritePieceDirectory(piece, scratch, title);
    const auto csv = scratch / (title + ".csv");
    const auto csvMidi = scratch / (title + ".csvmidi.mid");
    bench::WriteFile(csv, bench::MidiCsv(piece));

    Row row{items, {}, {}, {}, false, {}, {}};
    const auto memory = scratch / "peak-memory";
    for (int turn = 0; turn < runs; ++turn) {
        const Measure ours = Run({cli, "midi", pieceDirectory.string()}, memory);
        const Measure csvmidi = Run({"csvmidi", "-x", csv.string(), csvMidi.string()}, memory);
        const Measure recalc = Run({cli, "recalc", pieceDirectory.string()}, memory);
        KeepBest(row.ours, ours, turn == 0);
        KeepBest(row.csvmidi, csvmidi, turn == 0);
        KeepBest(row.recalc, recalc, turn == 0);
        row.midiRatios.values.push_back(ours.seconds / csvmidi.seconds);
        row.recalcRatios.values.push_back(recalc.seconds / csvmidi.seconds);
    }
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
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (cli.empty()) {
        cli = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "sorvanta-cli").string();
    }
    const auto scratch = std::filesystem::temp_directory_path() / ("sorvanta-bench-midi-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    int failures = 0;
    try {
        const std::string loadBefore = LoadAverage();
        std::vector<Row> rows;
        for (int items : {2000, 4000, 16383, 32766}) {
            rows.push_back(Compare(cli, scratch, items, runs));
        }
        std::printf("%d turns; best wall and cpu (user + system) seconds; ratios at the median turn\n", runs);
        std::printf("load average %s before, %s after\n", loadBefore.c_str(), LoadAverage().c_str());
        std::printf("%8s %10s %10s %8s %10s %10s %8s %10s %8s %7s %7s %s\n", "items", "midi wall", "midi cpu",
                    "peak MB", "csvmidi", "its cpu", "peak MB", "recalc", "peak MB", "midi/c", "recalc/c",
                    "same bytes");
        for (const Row& row : rows) {
            std::printf("%8d %10.4f %10.4f %8.1f %10.4f %10.4f %8.1f %10.4f %8.1f %7.3f %7.3f %s\n", row.items,
                        row.ours.seconds, row.ours.cpuSeconds, row.ours.peakKb / 1024.0, row.csvmidi.seconds,
                        row.csvmidi.cpuSeconds, row.csvmidi.peakKb / 1024.0, row.recalc.seconds,
                        row.recalc.peakKb / 1024.0, row.midiRatios.Median(), row.recalcRatios.Median(),
                        row.sameBytes ? "yes" : "NO");
            failures += row.sameBytes ? 0 : 1;
        }
        // A short piece in tables made for the longest: memory must follow the items.
        const auto small = bench::WritePieceDirectory(bench::MakeBenchPiece(2000), scratch, "ROOMY", 32767);
        const double smallPeakMb = Best({cli, "midi", small.string()}, scratch, runs).peakKb / 1024.0;

        const Row& half = rows[2];
        const Row& full = rows[3];
        const double growth = full.ours.seconds / half.ours.seconds;
        const double ratio = full.midiRatios.Median();
        const double recalcRatio = full.recalcRatios.Median();
        const double peakMb = full.ours.peakKb / 1024.0;
        std::printf("\nat 32766 items per track: midi %.3f of csvmidi's time (min %.3f; goal at most 0.15), "
                    "recalc %.3f (min %.3f; goal at most 0.25), midi peak %.1f MB (goal under 12)\n",
                    ratio, full.midiRatios.Min(), recalcRatio, full.recalcRatios.Min(), peakMb);
        std::printf("2000 items per track at capacity 32767: midi peak %.1f MB (goal under 6)\n", smallPeakMb);
        std::printf("twice the items (16383 -> 32766): %.2f times the time (goal at most 2.2)\n", growth);
        failures += ratio <= 0.15 ? 0 : 1;
        failures += recalcRatio <= 0.25 ? 0 : 1;
        failures += peakMb < 12 ? 0 : 1;
        failures += smallPeakMb < 6 ? 0 : 1;
        failures += growth <= 2.2 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        failures = 1;
    }
    std::filesystem::remove_all(scratch);
    return failures == 0 ? 0 : 1;
}
