#include "storage/Profile.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "storage/IniFile.h"
#include "storage/ReadWholeFile.h"
#include "storage/ReplaceFile.h"
#include "storage/UserDirectories.h"

namespace sorvanta {

std::filesystem::path ProfileFilePath()
{
    if (const char* file = std::getenv("SORVANTA_PROFILE"); file != nullptr && *file != '\0') {
        return file;
    }
    return ConfigHome() / "sorvanta.ini";
}

std::string ProfileGet(const std::string& key)
{
    std::string text;
    if (ReadWholeFile(ProfileFilePath(), text) != 0) {
        return {};
    }
    return IniFile::Parse(text).Get(ProfileSection, key).value_or("");
}

FileWriteResult ProfilePut(const std::string& key, const std::string& value)
{
    const std::filesystem::path file = ProfileFilePath();
    if (value.find_first_of("\r\n") != std::string::npos) {
        // A line break would end the value and start a line of its own.
        return {file.string(), 0, "a setting cannot hold a line break"};
    }
    std::string text;
    if (const int error = ReadWholeFile(file, text); error != 0) {
        if (error != ENOENT) {
            return {file.string(), error, {}};
        }
        text.clear();
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    IniFile ini = IniFile::Parse(text);
    ini.Set(ProfileSection, key, value);
    return ReplaceFile(file, ini.Text());
}

}  // namespace sorvanta
