/*
 * Picks the directory for music files: the stored one if the process can move into it, otherwise
 * the program directory, without moving there.
 */
#include "app/GetFilePath.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/ProgramDirectory.h"
#include "app/Profile.h"

namespace sorvanta {

std::string GetFilePath()
{
    const std::string stored = ProfileGet("File Path");
    std::error_code error;
    if (!stored.empty() && std::filesystem::is_directory(stored, error) && chdir(stored.c_str()) == 0) {
        return stored;
    }
    return ProgramDirectory().string();
}

}  // namespace sorvanta
