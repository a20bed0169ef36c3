#include "commands/GetFilePath.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "storage/Profile.h"
#include "storage/ProgramDirectory.h"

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
