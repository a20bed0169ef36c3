#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace sorvanta {

inline constexpr const char* HelpFileName = "kebl.hlp";

// The full path of the help file: looked for in the program directory, then
// in each directory of the PATH variable from the left.
std::optional<std::filesystem::path> FindHelpFile();

// The same search over the given directory and PATH text (directories
// separated by ':'; empty entries are skipped).
std::optional<std::filesystem::path> FindHelpFileIn(const std::filesystem::path& programDirectory,
                                                    std::string_view pathVariable);

}  // namespace sorvanta
