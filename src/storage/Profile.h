#pragma once

#include <filesystem>
#include <string>

#include "storage/FileWriteResult.h"
#include "storage/OpenRegularFile.h"

namespace sorvanta {

// Every setting lives in the section named after the program.
inline constexpr const char* ProfileSection = "sorvanta";

// The keys of the settings read and written in more than one place.
inline constexpr const char* FilePathKey = "File Path";
inline constexpr const char* ResolutionKey = "Resolution";
inline constexpr const char* ItemsPerTrackKey = "Nts";
inline constexpr const char* TrackCountKey = "Tracks";
inline constexpr const char* PpqnKey = "Actsen";
inline constexpr const char* TempoAdjustKey = "Temadj";

// The settings file: $SORVANTA_PROFILE when set, else sorvanta.ini in
// $XDG_CONFIG_HOME, else in ~/.config.
std::filesystem::path ProfileFilePath();

// The key's text in the program's section; empty when it is absent or the
// settings file cannot be read.
std::string ProfileGet(const std::string& key);

// Whether the settings file can be read: Ok when it can, or when there is
// none yet. Otherwise (a directory, a pipe or device, a file too large, no
// permission) the built-in values stand and the file is never written over;
// the result names the file for the message that says so.
FileReadResult CheckProfileFile();

// Writes the key, keeping everything else in the settings file as it was.
// A settings file that exists but cannot be read is left alone and the write
// fails, so that settings are never lost to a passing fault. A settings file
// that is a symbolic link is written through it: the link stays.
FileWriteResult ProfilePut(const std::string& key, const std::string& value);

}  // namespace sorvanta
