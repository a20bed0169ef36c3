// Recompiles a piece of 16 full tracks (32,766 items each) from its track
// files and reports the time per recalculation.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchUserInterface.h"
#include "commands/RecalculateTracks.h"
#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace {

using namespace sorvanta;

// Writes one file per track, each with the given number of items and a closing END record. The
// four patterns repeat in turn, so the compiler meets varied notes, a rest and differing fields
// instead of one record over and over.
void WritePiece(const PiecePaths& paths, int tracks, int items)
{
    std::filesystem::create_directories(paths.PieceDirectory());
    const TrackRecord patterns[] = {
        {"C#", "4", "q3", "0", "64", "12"},
        {"Eb", "5", "e.", "-5", "90", "12"},
        {"R", "0", "s5", "0", "0", "13"},
        {"G", "3", "hq", "-", "70", "13"},
    };
    for (int track = 1; track <= tracks; ++track) {
        std::string bytes;
        // The extra record is END. Reserving the whole size at once spares the string from growing
        // and copying itself as records are added.
        bytes.reserve(static_cast<std::size_t>(items + 1) * trackRecordSize);
        for (int i = 0; i < items; ++i) {
            bytes += FormatTrackRecord(patterns[i % 4]);
        }
        bytes += FormatTrackRecord({"END", "", "", "", "", ""});
        std::ofstream(paths.TrackFile(track), std::ios::binary) << bytes;
    }
}

}  // namespace

int main()
{
    // This is an array and not a pointer to a literal because mkdtemp changes the characters in
    // place.
    char pattern[] = "/tmp/sorvanta-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path scratch = pattern;
    const PiecePaths paths(scratch, "BENCH");
    constexpr int tracks = 16;
    constexpr int items = 32766;
    WritePiece(paths, tracks, items);

    bench::BenchUserInterface ui;
    Piece piece;
    piece.header.trackCount = tracks;
    // The capacity is one above the item count, 32,767 here.
    piece.header.itemsPerTrack = items + 1;
    piece.header.adjustFactor = 1;
    if (!AllocatePiece(piece).Ok()) {
        return 1;
    }
    // One '1' for each track selects them all. The parentheses matter: with braces this would be a
    // string of two characters, the first with code 16.
    const std::string all(tracks, '1');
    constexpr int rounds = 10;
    // The start value is far above any real time, so the first round replaces it.
    double best = 1e9;
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        // Each round compiles the same files into the same piece, so later rounds write over
        // tables already filled.
        const RecalculateResult result = RecalculateTracks(piece, paths, all, ui, true);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A round counts only if the last track came out with its full number of items, because a
        // recalculation that broke off would give a falsely short time.
        if (!result.Ok() || piece.itemCount[tracks] != items) {
            std::fprintf(stderr, "recalculation failed at track %d item %d\n", result.track, result.item);
            return 1;
        }
        best = std::min(best, seconds);
        total += seconds;
    }
    // The update counter runs on through all ten rounds, hence the division to get the figure for
    // one.
    std::printf("RecalculateTracks, %d tracks x %d items: best %.1f ms, mean %.1f ms over %d runs; "
                "%ld track-column updates per run\n",
                tracks, items, best * 1e3, total / rounds * 1e3, rounds, ui.columnUpdates / rounds);
    std::filesystem::remove_all(scratch);
    return 0;
}
