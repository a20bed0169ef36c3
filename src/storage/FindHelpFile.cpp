/*
 * Tries one directory after another and returns the first regular file of the help file's name, so
 * the order of the searches decides which copy wins.
 */
#include "storage/FindHelpFile.h"

#include <system_error>

namespace sorvanta {
namespace {

std::optional<std::filesystem::path> HelpFileIn(const std::filesystem::path& directory)
{
    const std::filesystem::path candidate = directory / HelpFileName;
    std::error_code error;  // an unreadable directory counts as a miss
    if (std::filesystem::is_regular_file(candidate, error)) {
        return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindHelpFileIn(const std::filesystem::path& programDirectory,
                                                    std::string_view pathVariable,
                                                    const std::vector<std::filesystem::path>& installed)
{
    if (auto found = HelpFileIn(programDirectory)) {
        return found;
    }
    // Takes one entry per pass: "/a::/b" yields "/a", then an empty entry, then "/b".
    while (!pathVariable.empty()) {
        const std::size_t colon = pathVariable.find(':');
        // With no colon left, npos as the length takes the whole rest.
        const std::string_view directory = pathVariable.substr(0, colon);
        // An empty entry joined with the file name would be looked up in the current directory.
        if (!directory.empty()) {
            if (auto found = HelpFileIn(std::filesystem::path(directory))) {
                return found;
            }
        }
        if (colon == std::string_view::npos) {
            break;
        }
        pathVariable.remove_prefix(colon + 1);
    }
    for (const auto& directory : installed) {
        if (auto found = HelpFileIn(directory)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace sorvanta
