#pragma once

#include <filesystem>
#include <string>

namespace sorvanta {

// Reads the whole file into bytes. Returns 0, or the system's error number
// when the file cannot be opened or read (bytes then hold a part at most).
[[nodiscard]] int ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

// Reads the file up to its first line feed, which is left out (all of it
// when it has none); the rest of the file is never read. Returns 0 or the
// system's error number, as ReadWholeFile.
[[nodiscard]] int ReadFirstLine(const std::filesystem::path& file, std::string& line);

}  // namespace sorvanta
