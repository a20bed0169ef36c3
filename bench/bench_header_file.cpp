// Saves and opens the largest piece the tables hold: 16 tracks of 32,766
// items each, and prints how long each takes.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "BenchUserInterface.h"
#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "ports/UserInterface.h"
#include "storage/HeaderFile.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    using namespace sorvanta;
    sorvanta::bench::BenchUserInterface ui;
    Piece piece;
    piece.header.trackCount = 16;
    // The capacity is set before AllocatePiece is called, and is one more than the items filled in
    // below.
    piece.header.itemsPerTrack = 32767;
    if (!AllocatePiece(piece).Ok()) {
        return 1;
    }
    for (int t = 1; t <= 16; ++t) {
        for (int i = 1; i <= 32766; ++i) {
            // The values vary from item to item yet stay in range: 12 to 119, 1 to 1920, 0 to 127
            // and 0 to 8191, so the narrowing casts lose nothing. Item 32,766 gets 54, 127, 126
            // and 8191.
            piece.Item(t, i) = CompiledItem{static_cast<std::int16_t>(12 + i % 108), 1 + i % 1920,
                                            static_cast<std::int16_t>(i % 128), static_cast<std::int16_t>(i / 4)};
        }
        piece.itemCount[t] = 32766;
    }

    std::string directory = (std::filesystem::temp_directory_path() / "sorvanta-bench-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in the string itself, so directory is the real
    // path from here on.
    if (mkdtemp(directory.data()) == nullptr) {
        return 1;
    }
    const std::filesystem::path file = std::filesystem::path(directory) / "BIG.PCR";

    auto start = std::chrono::steady_clock::now();
    if (!WriteHeaderFile(file, piece, directory).Ok()) {
        std::cerr << "write failed\n";
        return 1;
    }
    const double writeMs = MillisecondsSince(start);

    // Reading goes into a separate, empty piece, so the check below cannot pass on values left
    // from the one written.
    Piece read;
    start = std::chrono::steady_clock::now();
    const HeaderReadResult result = ReadHeaderFile(file, read, PieceDefaults{}, ui);
    const double readMs = MillisecondsSince(start);
    // The size has to be taken before the directory is removed.
    const auto bytes = std::filesystem::file_size(file);
    std::filesystem::remove_all(directory);
    // The last item of the last track is compared, since a read that stopped short or lost its
    // place would most likely show there.
    if (!result.Ok() || read.itemCount[16] != 32766 || read.Item(16, 32766) != piece.Item(16, 32766)) {
        std::cerr << "read back wrong\n";
        return 1;
    }
    std::cout << "header file of 16 x 32766 items (" << bytes << " bytes): write " << writeMs << " ms, read "
              << readMs << " ms\n";
    return 0;
}
