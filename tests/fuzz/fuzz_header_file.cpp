// The header file reader, and the writer on what it read: a file that reads
// cleanly writes back to a file that reads as the same piece, and writing
// that again gives the same bytes.

#include "FuzzSupport.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"

using namespace sorvanta;

namespace {

// Compares the header values and then the items. The counts come first, so the loops bounded by
// a's track and item counts also fit b. Tracks and items are numbered from 1.
bool SamePiece(const Piece& a, const Piece& b)
{
    const PieceHeader& x = a.header;
    const PieceHeader& y = b.header;
    if (x.tempo != y.tempo || x.ppqn != y.ppqn || x.description != y.description ||
        x.reservedFlag != y.reservedFlag || x.delay != y.delay || x.tempoAdjust != y.tempoAdjust ||
        x.trackCount != y.trackCount || x.itemsPerTrack != y.itemsPerTrack || x.adjustFactor != y.adjustFactor) {
        return false;
    }
    for (int t = 1; t <= a.TrackCount(); ++t) {
        if (a.itemCount[t] != b.itemCount[t]) {
            return false;
        }
        for (int i = 1; i <= a.itemCount[t]; ++i) {
            if (!(a.Item(t, i) == b.Item(t, i))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path pieceDirectory = fuzz::WorkDirectory() / "FUZZ.PCR";
    std::filesystem::create_directories(pieceDirectory);
    const std::filesystem::path file = pieceDirectory / "FUZZ.PCR";
    const std::filesystem::path copy = pieceDirectory / "COPY";
    // The file is cut to the new bytes, so nothing of an earlier input stays in it.
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));

    fuzz::QuietUserInterface ui;
    const PieceDefaults defaults;
    Piece piece;
    // Filled by the values-only reader, whose result is dropped: on this input it only has to
    // return without crashing.
    PieceHeader valuesOnly;
    (void)ReadHeaderValues(file, valuesOnly, defaults);
    // Input the reader turns down ends the run here; the checks below hold for accepted files
    // only.
    if (ReadHeaderFile(file, piece, defaults, ui).status != HeaderReadResult::Status::Read) {
        return 0;
    }
    // Both writes are given the same directory, so it cannot make their bytes differ.
    FUZZ_CHECK(WriteHeaderFile(copy, piece, "/music").Ok());
    // Kept now, because the second write goes to the same path.
    const std::string written = fuzz::ReadFile(copy);
    Piece again;
    FUZZ_CHECK(ReadHeaderFile(copy, again, defaults, ui).status == HeaderReadResult::Status::Read);
    FUZZ_CHECK(SamePiece(piece, again));
    FUZZ_CHECK(WriteHeaderFile(copy, again, "/music").Ok());
    // Compared with the first written copy, not with the input, whose bytes may differ from what
    // the writer makes of the same piece.
    FUZZ_CHECK(fuzz::ReadFile(copy) == written);
    return 0;
}
