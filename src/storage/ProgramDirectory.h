#pragma once

#include <filesystem>

namespace sorvanta {

// The directory of the running executable, where the help file and the
// sample pieces are installed.
std::filesystem::path ProgramDirectory();

}  // namespace sorvanta
