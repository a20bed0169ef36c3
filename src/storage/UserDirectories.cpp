#include "storage/UserDirectories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "storage/OpenRegularFile.h"

namespace sorvanta {
namespace {

// The directory of a user-dirs.dirs line XDG_MUSIC_DIR="$HOME/Music" (or an
// absolute path in the quotes), an empty path when it names the home
// directory itself, which means "none"; nothing for any other line.
std::optional<std::filesystem::path> MusicDirectoryOfLine(std::string line, const std::filesystem::path& home)
{
    const std::string key = "XDG_MUSIC_DIR=\"";
    line.erase(0, line.find_first_not_of(" \t"));
    if (!line.starts_with(key)) {
        return std::nullopt;
    }
    const std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::string value = line.substr(key.size(), end - key.size());
    std::filesystem::path directory;
    if (value == "$HOME" || value.starts_with("$HOME/")) {
        directory = home / value.substr(std::min<std::size_t>(value.size(), 6));
    } else if (value.starts_with("/")) {
        directory = value;
    } else {
        return std::nullopt;
    }
    directory = directory.lexically_normal();
    // Both with a trailing separator, so "$HOME" and "$HOME/" compare alike.
    if (directory / "" == home.lexically_normal() / "") {
        return std::filesystem::path();
    }
    return directory;
}

}  // namespace

std::filesystem::path HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path ConfigHome()
{
    // An XDG directory that is not absolute is to be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return config;
    }
    return HomeDirectory() / ".config";
}

std::filesystem::path UserMusicDirectory(const std::filesystem::path& home, const std::filesystem::path& configHome)
{
    std::string text;
    std::optional<std::filesystem::path> found;
    if (ReadWholeFile(configHome / "user-dirs.dirs", FileKind::SettingsFile, text).Ok()) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (auto directory = MusicDirectoryOfLine(line, home)) {
                found = std::move(directory);  // the last one counts, as the shell reads the file
            }
        }
    }
    return found && !found->empty() ? *found : home / "Music";
}

}  // namespace sorvanta
