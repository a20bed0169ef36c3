#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// The name of the file a rewrite goes to before it is renamed over target:
// "NAME.new-PID-N", N counting the rewrites of this process.
std::string TemporaryFileName(const std::filesystem::path& target, pid_t pid, unsigned n);

// The process that made a file of that name, or nothing when the name is not
// one TemporaryFileName gives.
std::optional<pid_t> TemporaryFileOwner(std::string_view name);

// Removes the temporary files in directory that processes no longer running
// left behind (a rewrite killed before its rename). Nothing else is touched:
// not another name, not a link or folder of that name, not the temporary of
// a process that still runs.
void RemoveStrayTemporaries(const std::filesystem::path& directory);

}  // namespace sorvanta
