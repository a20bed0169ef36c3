#pragma once

#include <filesystem>
#include <string>

namespace sorvanta {

// Reads the whole file into bytes. Returns 0, or the system's error number
// when the file cannot be opened or read (bytes then hold a part at most).
[[nodiscard]] int ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace sorvanta
