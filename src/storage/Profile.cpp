#include "storage/Profile.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "storage/IniFile.h"
#include "storage/OpenRegularFile.h"
#include "storage/ReplaceFile.h"
#include "storage/UserDirectories.h"

namespace sorvanta {
namespace {

// Where a write of the settings file must go: the file a symbolic link points
// at (a user may keep the file in a folder of their own and link it here),
// so that the link stays a link. A loop or a link that cannot be read is
// left to the write, which then fails on it.
std::filesystem::path LinkTarget(std::filesystem::path file)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(file, error)) {
            return file;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            return file;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

}  // namespace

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
    if (!ReadWholeFile(ProfileFilePath(), FileKind::SettingsFile, text).Ok()) {
        return {};
    }
    return IniFile::Parse(text).Get(ProfileSection, key).value_or("");
}

FileReadResult CheckProfileFile()
{
    std::string text;
    FileReadResult read = ReadWholeFile(ProfileFilePath(), FileKind::SettingsFile, text);
    if (read.errorNumber == ENOENT) {
        read.errorNumber = 0;  // no settings yet: the built-in values, as meant
    }
    return read;
}

FileWriteResult ProfilePut(const std::string& key, const std::string& value)
{
    const std::filesystem::path file = LinkTarget(ProfileFilePath());
    if (value.find_first_of("\r\n") != std::string::npos) {
        // A line break would end the value and start a line of its own.
        return {file.string(), 0, "a setting cannot hold a line break"};
    }
    std::string text;
    if (const FileReadResult read = ReadWholeFile(file, FileKind::SettingsFile, text); !read.Ok()) {
        if (read.errorNumber != ENOENT) {
            return {file.string(), read.errorNumber, read.reason};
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
