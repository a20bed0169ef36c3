#pragma once

#include <filesystem>
#include <string>

namespace sorvanta {

// The title when the header file of that piece in fileDirectory can be opened
// for reading, else "error". A title that would lead outside fileDirectory is
// "error" too. The copy dialogs check a source piece's title with it.
std::string PieceExists(const std::filesystem::path& fileDirectory, const std::string& title);

}  // namespace sorvanta
