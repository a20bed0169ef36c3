#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sorvanta::cli {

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

}  // namespace sorvanta::cli
