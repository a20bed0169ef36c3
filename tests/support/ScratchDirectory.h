#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta::testing {

// A fresh directory for one test, removed afterwards. It also points
// SORVANTA_PROFILE at a settings file inside it, so no test ever reads or
// writes the user's own settings; the variable is restored afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path ProfileFile() const { return path / "sorvanta.ini"; }

private:
    std::filesystem::path path;
    std::optional<std::string> savedProfile;
};

// The whole content of a file, or "" when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);
// Writes bytes to a file, replacing it; the test fails when it cannot.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// The names of the entries of a directory, sorted.
std::vector<std::string> EntryNames(const std::filesystem::path& directory);

}  // namespace sorvanta::testing
