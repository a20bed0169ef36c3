#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/PieceDefaults.h"

namespace sorvanta {
struct PieceHeader;
}  // namespace sorvanta

namespace sorvanta::cli {

class CliUserInterface;

// Where the piece named on the command line lives.
struct PieceLocation {
    std::string title;
    std::filesystem::path fileDirectory;   // the directory holding NAME.PCR
    std::filesystem::path pieceDirectory;  // NAME.PCR
    std::filesystem::path headerFile;      // NAME.PCR/NAME.PCR, which need not exist
};

// A PIECE argument: a piece directory NAME.PCR, or the header file
// NAME.PCR/NAME.PCR inside it; the directory must exist. Prints a usage
// error and returns nothing for anything else.
std::optional<PieceLocation> LocatePiece(const std::string& argument);

// The defaults the program starts with (the settings' Nts, Tracks, Actsen,
// Temadj), copied into header as the values a header file holds none of.
PieceDefaults StartUpPieceValues(PieceHeader& header);

// The piece values: those of the header file's first line when there is one,
// else those a header file rebuilt from its track files starts with. The
// compiled items are not read: the commands that use this recompile them.
// Returns false after showing why the values cannot be read.
bool ReadPieceValues(const PieceLocation& location, const PieceDefaults& defaults, PieceHeader& header,
                     CliUserInterface& ui);

}  // namespace sorvanta::cli
