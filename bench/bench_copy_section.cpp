// Copies 16,000 items with Insert into the middle of a 16,000-item track
// (Copy a Section of the whole track at its middle bar), undoes the copy, and
// sets both times beside a recalculation of the same piece (what
// sorvanta-cli recalc does: recompile every track, write the header file).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

    constexpr int rounds = 7;
    double recalc = 1e9, recalcAfter = 1e9, copying = 1e9, undoing = 1e9;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        if (!RecalculateTracks(session.piece, paths, all, ui, false).Ok() ||
            !WriteHeaderFile(paths.HeaderFile(), session.piece, scratch.string()).Ok()) {
            return 1;
        }
        recalc = std::min(recalc, Seconds(start));

        start = Clock::now();
        if (!CopySection(session, ui, copy) || session.piece.itemCount[2] != 2 * items) {
            std::fprintf(stderr, "the copy failed\n");
            return 1;
        }
        copying = std::min(copying, Seconds(start));

        // The copy ends by recompiling the track it grew to 32,000 items.
        start = Clock::now();
        if (!RecalculateTracks(session.piece, paths, all, ui, false).Ok() ||
            !WriteHeaderFile(paths.HeaderFile(), session.piece, scratch.string()).Ok()) {
            return 1;
        }
        recalcAfter = std::min(recalcAfter, Seconds(start));

        start = Clock::now();
        if (UndoLastEdit(session, ui).outcome != UndoOutcome::Done || session.piece.itemCount[2] != items) {
            std::fprintf(stderr, "the undo failed\n");
            return 1;
        }
        undoing = std::min(undoing, Seconds(start));
    }
    std::printf("recalc of the piece (16,000 items):        %8.2f ms\n", recalc * 1000);
    std::printf("copy 16,000 items, insert in the middle:  %8.2f ms  (%.2fx recalc)\n", copying * 1000,
                copying / recalc);
    std::printf("recalc of the piece after the copy:         %8.2f ms\n", recalcAfter * 1000);
    std::printf("undo of that copy:                         %8.2f ms  (%.2fx recalc)\n", undoing * 1000,
                undoing / recalc);
    std::filesystem::remove_all(scratch);
    return 0;
}
