// Accepting an item must cost the same at item 10 as at item 30,000: a
// thousand accepts appended to a track that already holds 30,000 items
// against a thousand appended to an empty track, and the same for accepts
// that edit existing items. Every accept writes and syncs its record.
//
// bench_entry [--cold] [DIRECTORY]: with --cold each accept is timed on
// its own, after a pass over more memory than the processor's caches
// hold, as after a wait for the disk while other work ran: on a file
// system without that wait (tmpfs) it shows what an accept costs with its
// code and data to be fetched again, without the noise of a disk.
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchStatistics.h"
#include "BenchUserInterface.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryView.h"
#include "model/AllocatePiece.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

class QuietEntryView : public EntryView {
public:
    void ShowText(EntryField, const std::string&) override {}
    void SelectAllText(EntryField) override {}
    void SetFieldVisible(EntryField, bool) override {}
    void SetLabelVisible(EntryField, bool) override {}
    void SetLabelCaption(EntryField, const std::string&) override {}
    void SetEntryEnabled(bool) override {}
    void SetMenusEnabled(bool) override {}
    void SetFocus(EntryField) override {}
};

constexpr int accepts = 1000;

// Takes the caches from the program by writing over more memory than they
// hold.
class CacheEvictor {
public:
    static constexpr std::size_t size = 8 << 20;

    void Evict()
    {
        for (std::size_t at = 0; at < memory.size(); at += 64) {
            ++memory[at];
        }
    }

private:
    std::vector<unsigned char> memory = std::vector<unsigned char>(size);
};

struct Bench {
    std::filesystem::path directory;
    bench::BenchUserInterface ui;
    QuietEntryView view;
    Session session;

    Bench(const std::filesystem::path& root, int existingItems, int round)
    {
        directory = root / ("piece" + std::to_string(existingItems) + "-" + std::to_string(round));
        std::filesystem::create_directories(directory);
        session.title = "Bench";
        session.pieceDirectory = directory.string();
        session.piece.header.itemsPerTrack = 32000;
        if (!AllocatePiece(session.piece).Ok()) {
            std::abort();
        }
        session.fileOpenFlag = true;
        TrackFile file;
        if (!file.Open(PiecePaths::InPieceDirectory(directory, session.title).TrackFile(2)).Ok()) {
            std::abort();
        }
        std::string records;
        for (int i = 1; i <= existingItems; ++i) {
            AppendTrackRecord(records, {"C", "4", "q", "0", "64", "1"});
        }
        AppendTrackRecord(records, {"END", "", "", "", "", ""});
        (void)file.WriteRecordBytes(1, records);
        (void)file.Sync();
        session.trackSelection = std::string(16, '0');
        session.trackSelection[1] = '1';
        if (!RecalculateTracks(session, ui).Ok()) {
            std::abort();
        }
    }

    struct Timing {
        double wall = 0;  // seconds per accept, waiting for the disk included
        double cpu = 0;   // seconds of processor time per accept
    };

    // Time per accept of `accepts` F12 presses on track 2 from `item`
    // (nothing for the position after the last item); with an evictor,
    // each with the caches cold.
    Timing TimeAccepts(std::optional<int> item, CacheEvictor* evictor)
    {
        EntryPresenter entry(session, ui, view);
        entry.AddEditScanNotes();
        entry.KeyPressed(EntryKey::Enter);
        entry.FieldEdited(EntryField::Track, "2");
        entry.KeyPressed(EntryKey::Enter);
        if (item) {
            entry.FieldEdited(EntryField::Item, std::to_string(*item));
        }
        entry.KeyPressed(EntryKey::Enter);
        entry.FieldEdited(EntryField::Bar, "1");
        entry.FieldEdited(EntryField::Note, "D");
        entry.FieldEdited(EntryField::Octave, "4");
        entry.FieldEdited(EntryField::NoteValue, "e");
        entry.FieldEdited(EntryField::Dynamics, "70");
        const int before = session.piece.itemCount[2];
        std::chrono::duration<double> elapsed{0};
        std::clock_t cpuTicks = 0;
        const auto timed = [&](auto work) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            work();
            cpuTicks += std::clock() - cpuStart;
            elapsed += std::chrono::steady_clock::now() - start;
        };
        if (evictor == nullptr) {
            timed([&] {
                for (int i = 0; i < accepts; ++i) {
                    entry.KeyPressed(EntryKey::F12);
                }
            });
        } else {
            for (int i = 0; i < accepts; ++i) {
                evictor->Evict();
                timed([&] { entry.KeyPressed(EntryKey::F12); });
            }
        }
        const double cpu = static_cast<double>(cpuTicks) / CLOCKS_PER_SEC;
        const int expectedCount = item ? before : before + accepts;
        if (session.piece.itemCount[2] != expectedCount || ui.messages != 0) {
            std::fprintf(stderr, "accepts went wrong: %d items, %d messages\n",
                         session.piece.itemCount[2], ui.messages);
            std::exit(1);
        }
        return {elapsed.count() / accepts, cpu / accepts};
    }
};

constexpr int rounds = 5;
using bench::Median;

// The median of several rounds, each on fresh pieces, so that one slow
// sync of a busy disk does not decide the figure.
void Measure(const std::filesystem::path& root, const char* what, int smallItems,
             std::optional<int> from, CacheEvictor* evictor)
{
    std::vector<double> smallWall, largeWall, smallCpu, largeCpu;
    for (int round = 0; round < rounds; ++round) {
        Bench smallTrack(root, smallItems, round);
        Bench largeTrack(root, 30000, round);
        const auto s = smallTrack.TimeAccepts(from, evictor);
        const auto l = largeTrack.TimeAccepts(from, evictor);
        smallWall.push_back(s.wall);
        largeWall.push_back(l.wall);
        smallCpu.push_back(s.cpu);
        largeCpu.push_back(l.cpu);
    }
    const auto line = [what](const char* clock, double s, double l) {
        std::printf("%-36s %-5s %9.1f us %9.1f us   ratio %.2f\n", what, clock, s * 1e6, l * 1e6, l / s);
    };
    line("wall", Median(smallWall), Median(largeWall));
    line("cpu", Median(smallCpu), Median(largeCpu));
}

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv)
{
    using namespace sorvanta;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<CacheEvictor> evictor;
    if (!arguments.empty() && arguments.front() == "--cold") {
        evictor.emplace();
        arguments.erase(arguments.begin());
    }
    if (arguments.size() > 1 || (!arguments.empty() && arguments.front().starts_with("-"))) {
        std::fprintf(stderr, "usage: bench_entry [--cold] [DIRECTORY]\n");
        return 2;
    }
    // The scratch pieces go where the disk under test is: the directory
    // given, else the system's temporary directory.
    const std::filesystem::path base = !arguments.empty() ? std::filesystem::path(arguments.front())
                                                          : std::filesystem::temp_directory_path();
    std::string pattern = (base / "sorvanta-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root = pattern;
    std::printf("Time per accept, median of %d rounds of 1000 accepts on track 2, each record\n"
                "written and synced (%s)%s\n", rounds, root.c_str(),
                evictor ? ", caches cold before each accept" : "");
    std::printf("%-42s %12s %12s\n", "", "small track", "30,000 items");
    CacheEvictor* cold = evictor ? &*evictor : nullptr;
    Measure(root, "append (empty vs 30,000 items)", 0, std::nullopt, cold);
    Measure(root, "edit items 1-1000 (1,000 vs 30,000)", 1000, 1, cold);
    std::filesystem::remove_all(root);
    return 0;
}
