/*
 * Finds the running executable through Linux's /proc/self/exe link, falling back to the current
 * directory when the link cannot be read.
 */
#include "storage/ProgramDirectory.h"

#include <system_error>

namespace sorvanta {

std::filesystem::path ProgramDirectory()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error);
    }
    return program.parent_path();
}

}  // namespace sorvanta
