/*
 * Turns the program's location and a colon-separated list into an ordered list of data
 * directories, then looks through it for sample pieces. Building the list is pure text work; only
 * the search asks the file system, and it stops at the first hit, so list order is precedence.
 */
#include "storage/InstalledDataDirectories.h"

#include <system_error>

namespace sorvanta {
namespace {

constexpr const char* DefaultDataDirs = "/usr/local/share:/usr/share";

bool IsDirectory(const std::filesystem::path& path)
{
    std::error_code error;  // an unreadable place counts as none
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::vector<std::filesystem::path> InstalledDataDirectories(const std::filesystem::path& programDirectory,
                                                            std::string_view xdgDataDirs)
{
    // The step up is textual: /opt/x/bin gives /opt/x/share/sorvanta, but a trailing slash counts
    // as a level, so /opt/x/bin/ gives /opt/x/bin/share/sorvanta.
    std::vector<std::filesystem::path> directories{programDirectory.parent_path() / "share" / "sorvanta"};
    std::string_view rest = xdgDataDirs.empty() ? std::string_view(DefaultDataDirs) : xdgDataDirs;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // On the last entry colon is npos, and substr then takes all that remains.
        const std::string_view directory = rest.substr(0, colon);
        // Relative entries are ignored, as the XDG rules ask.
        if (!directory.empty() && directory.front() == '/') {
            directories.push_back(std::filesystem::path(directory) / "sorvanta");
        }
        if (colon == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(colon + 1);
    }
    return directories;
}

std::optional<std::filesystem::path> FindSamplesDirectory(const std::filesystem::path& programDirectory,
                                                          std::string_view xdgDataDirs)
{
    if (IsDirectory(programDirectory / "samples")) {
        return programDirectory / "samples";
    }
    for (const auto& directory : InstalledDataDirectories(programDirectory, xdgDataDirs)) {
        if (IsDirectory(directory / "samples")) {
            return directory / "samples";
        }
    }
    return std::nullopt;
}

}  // namespace sorvanta
