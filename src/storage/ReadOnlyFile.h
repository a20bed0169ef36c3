#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace sorvanta {

// Whether the file's permissions say it must not be changed. The owner's
// write bit decides for the owner and for root too (who could write anyway,
// but a file made read-only is a user's wish that it stay as it is); for
// anybody else, whether the permissions let this process write it.
bool IsReadOnly(const std::filesystem::path& file, const struct stat& info);

// The same for a file by its path; false when there is no such file.
bool IsReadOnly(const std::filesystem::path& file);

}  // namespace sorvanta
