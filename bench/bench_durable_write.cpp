// What the disk alone costs an accept, without the rest of the program's
// work: an accept's record made durable the journal's way (one block
// written straight to the disk, then the record written into the track
// file and left for a later sync) against the way it was made durable
// before there was a journal (the record written into the track file and
// the file synced). The two take turns in short batches, since a disk's
// speed drifts from one minute to the next; the ratio of each pair of
// batches is what to read.
//
// bench_durable_write [DIRECTORY]: DIRECTORY on the disk to measure, by
// default the temporary directory.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "BenchStatistics.h"
#include "model/TrackRecordView.h"
#include "storage/DurableBlockFile.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

using bench::Median;
using bench::Quartile;

constexpr int batches = 30;
constexpr int writesPerBatch = 200;
constexpr int records = 1000;  // the records written over, one after the other
constexpr int blocks = 128;    // the journal's blocks, used in turn

struct Times {
    std::vector<double> wall;
    std::vector<double> processor;
};

void Fail(const char* what)
{
    std::fprintf(stderr, "bench_durable_write: %s\n", what);
    std::exit(1);
}

std::filesystem::path MakeFile(const std::filesystem::path& path, std::size_t size, char fill)
{
    const std::string bytes(size, fill);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        Fail("cannot make the files to write");
    }
    return path;
}

template <typename Write>
void TimeBatch(Times& times, Write write)
{
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < writesPerBatch; ++i) {
        write(i);
    }
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    times.wall.push_back(wall.count() * 1e6 / writesPerBatch);
    times.processor.push_back(cpu * 1e6 / writesPerBatch);
}

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv)
{
    using namespace sorvanta;
    const std::filesystem::path base = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    std::string pattern = (base / "sorvanta-durable-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot make a directory to write in");
    }
    const std::filesystem::path root = pattern;

    const std::string record(trackRecordSize, ' ');
    TrackFile oldWay;
    TrackFile journalWay;
    DurableBlockFile journal;
    if (!oldWay.Open(MakeFile(root / "OLDWAY01", records * record.size(), ' ')).Ok() ||
        !journalWay.Open(MakeFile(root / "JOURNAL01", records * record.size(), ' ')).Ok() ||
        journal.Open(MakeFile(root / "blocks", blocks * DurableBlockFile::blockSize, '\n')) != 0) {
        Fail("cannot open the files to write");
    }
    const std::string entry(400, 'e');  // about the size of an accept's journal entry
    const std::string_view parts[] = {entry};

    Times synced;
    Times straight;
    for (int batch = 0; batch < batches; ++batch) {
        TimeBatch(synced, [&](int i) {
            if (!oldWay.WriteRecordBytes(i % records + 1, record).Ok() || !oldWay.Sync().Ok()) {
                Fail("a synced record write failed");
            }
        });
        TimeBatch(straight, [&](int i) {
            const off_t offset = static_cast<off_t>(i % blocks) * static_cast<off_t>(DurableBlockFile::blockSize);
            if (journal.WriteBlock(offset, parts, '\n') != 0 ||
                !journalWay.WriteRecordBytes(i % records + 1, record).Ok()) {
                Fail("a journal block write failed");
            }
        });
    }
    std::vector<double> ratios;
    for (int batch = 0; batch < batches; ++batch) {
        ratios.push_back(straight.wall[static_cast<std::size_t>(batch)] / synced.wall[static_cast<std::size_t>(batch)]);
    }

    std::printf("Time per durable record write, median of %d batches of %d (%s)\n", batches, writesPerBatch,
                root.c_str());
    std::printf("%-46s %10s %10s\n", "", "wall", "processor");
    std::printf("%-46s %7.1f us %7.1f us\n", "record written and synced (before the journal)", Median(synced.wall),
                Median(synced.processor));
    std::printf("%-46s %7.1f us %7.1f us\n", "journal block straight to disk, then record", Median(straight.wall),
                Median(straight.processor));
    std::printf("wall ratio of each pair of batches: median %.3f, quartiles %.3f-%.3f\n", Median(ratios),
                Quartile(ratios, 1), Quartile(ratios, 3));
    oldWay.Close();
    journalWay.Close();
    journal.Close();
    std::filesystem::remove_all(root);
    return 0;
}
