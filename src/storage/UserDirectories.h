#pragma once

#include <filesystem>

namespace sorvanta {

// $HOME, else the home directory of the user's account.
std::filesystem::path HomeDirectory();

// Where the user's settings go: $XDG_CONFIG_HOME when it is absolute, else
// ~/.config.
std::filesystem::path ConfigHome();

// The user's music directory as xdg-user-dirs records it (XDG_MUSIC_DIR in
// configHome/user-dirs.dirs), else home/Music.
std::filesystem::path UserMusicDirectory(const std::filesystem::path& home, const std::filesystem::path& configHome);

}  // namespace sorvanta
