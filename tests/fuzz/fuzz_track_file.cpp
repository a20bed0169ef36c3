// The track file readers: a file that reads cleanly gives records that,
// written back, read as the same records; the handle reads what the whole
// file reader read, record by record.

#include "FuzzSupport.h"
#include "storage/TrackFile.h"

using namespace sorvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = fuzz::WorkDirectory() / "FUZZ02";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(file, bytes);

    std::vector<TrackRecord> records;
    const TrackFileResult read = ReadTrackFile(file, records);
    TrackFile handle;
    const TrackFileResult opened = handle.Open(file);
    FUZZ_CHECK(read.Ok() == opened.Ok());
    if (!read.Ok()) {
        FUZZ_CHECK(records.empty());
        FUZZ_CHECK(fuzz::ReadFile(file) == bytes);  // a refused file is left as it was
        return 0;
    }
    FUZZ_CHECK(records.size() * trackRecordSize == size);
    FUZZ_CHECK(handle.RecordCount() == static_cast<int>(records.size()));
    std::string rewritten;
    for (std::size_t i = 0; i < records.size(); ++i) {
        TrackRecord one;
        FUZZ_CHECK(handle.ReadTrackRecord(static_cast<int>(i) + 1, one).Ok());
        FUZZ_CHECK(one == records[i]);
        rewritten += FormatTrackRecord(records[i]);
    }
    FUZZ_CHECK(rewritten.size() == size);
    FUZZ_CHECK(FindTrackFileDamage(rewritten).empty());
    for (std::size_t i = 0; i < records.size(); ++i) {
        FUZZ_CHECK(ParseTrackRecord(std::string_view(rewritten).substr(i * trackRecordSize, trackRecordSize)) ==
                   records[i]);
    }
    return 0;
}
