// Copies 16,000 items with Insert into the middle of a 16,000-item track
// (Copy a Section of the whole track at its middle bar), undoes the copy, and
// sets both times beside a recalculation of the same piece (what
// sorvanta-cli recalc does: recompile every track, write the header file),
// as the minimum and the median of paired runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchStatistics.h"
#include "BenchUserInterface.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "edits/CopySection.h"
#include "edits/UndoEdit.h"
#include "midi/TrackEnableMask.h"
#include "model/AllocatePiece.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace {

using namespace sorvanta;
using Clock = std::chrono::steady_clock;
using bench::Median;

constexpr int items = 16000;
constexpr int itemsPerBar = 4;
constexpr int bars = items / itemsPerBar;

void WriteTrack(const PiecePaths& paths)
{
    std::filesystem::create_directories(paths.PieceDirectory());
    static const char* names[] = {"C", "E", "G", "Bb"};
    std::string bytes;
    for (int i = 0; i < items; ++i) {
        bytes += FormatTrackRecord({names[i % 4], "4", "q", "0", "64", std::to_string(i / itemsPerBar + 1)});
    }
    bytes += FormatTrackRecord({"END", "", "", "", "", ""});
    std::ofstream(paths.TrackFile(2), std::ios::binary) << bytes;
    std::ofstream(paths.HeaderFile(), std::ios::binary) << "";
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double Lowest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void Report(const char* what, const std::vector<double>& seconds)
{
    std::printf("%-42s %8.2f ms %8.2f ms\n", what, Lowest(seconds) * 1000, Median(seconds) * 1000);
}

}  // namespace

int main()
{
    char pattern[] = "/tmp/sorvanta-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path scratch = pattern;
    const PiecePaths paths(scratch, "BENCH");
    WriteTrack(paths);

    bench::BenchUserInterface ui;
    Session session;
    session.title = "BENCH";
    session.fileDirectory = scratch.string();
    session.pieceDirectory = paths.PieceDirectory().string();
    session.fileOpenFlag = true;
    session.trackEnableMask = NewTrackEnableMask();
    session.piece.header.itemsPerTrack = 2 * items + 1;
    if (!AllocatePiece(session.piece).Ok()) {
        return 1;
    }
    const std::string all(static_cast<std::size_t>(session.piece.TrackCount()), '1');

    CopySectionParams copy;
    copy.trackSelection = std::string(16, '0');
    copy.trackSelection[1] = '1';
    copy.passage.rangeFrom = 1;
    copy.passage.rangeTo = bars;
    copy.mode = CopyMode::Insert;
    copy.atBar = bars / 2 + 1;

    // Paired runs: each round times a recalculation and then the copy and
    // its undo on the same piece, so a busy moment of the machine weighs on
    // both sides of a ratio alike.
    constexpr int rounds = 21;
    std::vector<double> recalc, recalcAfter, copying, undoing, copyRatio, undoRatio;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        if (!RecalculateTracks(session.piece, paths, all, ui, false).Ok() ||
            !WriteHeaderFile(paths.HeaderFile(), session.piece, scratch.string()).Ok()) {
            return 1;
        }
        recalc.push_back(Seconds(start));

        start = Clock::now();
        if (!CopySection(session, ui, copy) || session.piece.itemCount[2] != 2 * items) {
            std::fprintf(stderr, "the copy failed\n");
            return 1;
        }
        copying.push_back(Seconds(start));

        start = Clock::now();
        if (!RecalculateTracks(session.piece, paths, all, ui, false).Ok() ||
            !WriteHeaderFile(paths.HeaderFile(), session.piece, scratch.string()).Ok()) {
            return 1;
        }
        recalcAfter.push_back(Seconds(start));

        start = Clock::now();
        if (UndoLastEdit(session, ui).outcome != UndoOutcome::Done || session.piece.itemCount[2] != items) {
            std::fprintf(stderr, "the undo failed\n");
            return 1;
        }
        undoing.push_back(Seconds(start));
        copyRatio.push_back(copying.back() / recalc.back());
        undoRatio.push_back(undoing.back() / recalc.back());
    }
    std::printf("%d paired runs                               min       median\n", rounds);
    Report("recalc of the piece (16,000 items)", recalc);
    Report("copy 16,000 items, insert in the middle", copying);
    Report("recalc of the piece after the copy", recalcAfter);
    Report("undo of that copy", undoing);
    // Under load a single pair's ratio swings either way; the ratio of the
    // fastest runs shows the cost itself, the median ratio a typical moment.
    std::printf("copy / recalc (goal: at most 2): fastest %.2fx, median of pairs %.2fx\n",
                Lowest(copying) / Lowest(recalc), Median(copyRatio));
    std::printf("undo / recalc (goal: at most 2): fastest %.2fx, median of pairs %.2fx\n",
                Lowest(undoing) / Lowest(recalc), Median(undoRatio));
    std::filesystem::remove_all(scratch);
    return 0;
}
