/*
 * Picks the directory the program starts with, trying the stored setting first and then places
 * that depend on what this user can write. Failures are not reported here; each one just moves the
 * choice on to the next candidate.
 */
#include "commands/GetFilePath.h"

#include <unistd.h>

#include <system_error>

#include "storage/Profile.h"
#include "storage/ProgramDirectory.h"
#include "storage/UserDirectories.h"

namespace sorvanta {
namespace {

std::string DefaultFileDirectory(const FileDirectoryPlaces& places)
{
    if (places.programDirectoryWritable) {
        return places.programDirectory.string();
    }
    std::error_code error;
    const std::filesystem::path pieces = UserMusicDirectory(places.home, places.configHome) / "Sorvanta";
    // A creation error is not examined, since the directory test that follows decides whether the
    // path can be used.
    std::filesystem::create_directories(pieces, error);
    if (std::filesystem::is_directory(pieces, error)) {
        return pieces.string();
    }
    // New and Open then report what is wrong with the directory they are given.
    return std::filesystem::is_directory(places.home, error) ? places.home.string()
                                                             : places.programDirectory.string();
}

}  // namespace

FileDirectoryPlaces FileDirectoryPlaces::OfThisProgram()
{
    FileDirectoryPlaces places;
    places.programDirectory = ProgramDirectory();
    // access asks the system whether this process's real user may write there.
    places.programDirectoryWritable = access(places.programDirectory.c_str(), W_OK) == 0;
    places.home = HomeDirectory();
    places.configHome = ConfigHome();
    return places;
}

std::string GetFilePath(const FileDirectoryPlaces& places)
{
    const std::string stored = ProfileGet(FilePathKey);
    std::error_code error;
    // The tests run left to right, so the working directory changes only for a stored path that
    // exists, and a failed chdir falls back to the default.
    if (!stored.empty() && std::filesystem::is_directory(stored, error) && chdir(stored.c_str()) == 0) {
        return stored;
    }
    return DefaultFileDirectory(places);
}

}  // namespace sorvanta
