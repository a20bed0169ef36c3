#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace sorvanta {

// Where an installed program keeps its help file and sample pieces:
// share/sorvanta beside the program's bin directory (whatever the install
// prefix), then share/sorvanta under each directory of XDG_DATA_DIRS
// (":"-separated; "/usr/local/share:/usr/share" when empty).
std::vector<std::filesystem::path> InstalledDataDirectories(const std::filesystem::path& programDirectory,
                                                            std::string_view xdgDataDirs);

// The sample pieces: "samples" in the program directory (a build tree),
// else in the first installed data directory that has one.
std::optional<std::filesystem::path> FindSamplesDirectory(const std::filesystem::path& programDirectory,
                                                          std::string_view xdgDataDirs);

}  // namespace sorvanta
