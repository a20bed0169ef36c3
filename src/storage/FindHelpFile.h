#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace sorvanta {

inline constexpr const char* HelpFileName = "sorvanta.hlp";

// The full path of the help file: looked for in the program directory, then
// in each directory of the PATH text from the left (directories separated by
// ':'; empty entries are skipped), then in the installed data directories.
std::optional<std::filesystem::path> FindHelpFileIn(const std::filesystem::path& programDirectory,
                                                    std::string_view pathVariable,
                                                    const std::vector<std::filesystem::path>& installed = {});

}  // namespace sorvanta
