// Writes the benchmark piece: bench_midi_generate DIRECTORY ITEMS [TITLE]
// makes DIRECTORY/TITLE.PCR (16 tracks of ITEMS items each) and
// DIRECTORY/TITLE.csv, the same music in csvmidi's CSV form.

#include <cstdlib>
#include <iostream>

#include "MidiBenchPiece.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: bench_midi_generate DIRECTORY ITEMS [TITLE]\n";
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    const int items = std::atoi(argv[2]);
    const std::string title = argc > 3 ? argv[3] : "BENCH";
    if (items < 1 || items > 32766) {
        std::cerr << "ITEMS must be 1 to 32766\n";
        return 2;
    }
    const bench::BenchPiece piece = bench::MakeBenchPiece(items);
    const auto pieceDirectory = bench::WritePieceDirectory(piece, directory, title);
    bench::WriteFile(directory / (title + ".csv"), bench::MidiCsv(piece));
    std::cout << pieceDirectory.string() << "\n";
    return 0;
}
