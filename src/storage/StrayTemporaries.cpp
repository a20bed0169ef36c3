/*
 * Builds and recognises the names of temporary files, and deletes those whose process is gone. The
 * removal parses directory entries back into a process number, probes that process and unlinks
 * regular files alone. Names are written and parsed here by the same rules, so a change of format
 * must be made on both sides.
 */
#include "storage/StrayTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sorvanta {
namespace {

constexpr std::string_view Marker = ".new-";

// A run of decimal digits without a leading zero, as std::to_string writes it.
std::optional<unsigned long> Number(std::string_view digits)
{
    // Nine digits at most keep the value below 1000000000, so it fits a 32-bit pid_t.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    unsigned long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    return value;
}

bool IsRunning(pid_t pid)
{
    // Signal 0 only probes: EPERM still means a live process, ESRCH means none.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string TemporaryFileName(const std::filesystem::path& target, pid_t pid, unsigned n)
{
    return target.string() + std::string(Marker) + std::to_string(pid) + "-" + std::to_string(n);
}

std::optional<pid_t> TemporaryFileOwner(std::string_view name)
{
    // The last marker counts, since the target's own name may hold one: "a.new-1-2.new-30-4" gives
    // 30.
    const std::size_t marker = name.rfind(Marker);
    if (marker == std::string_view::npos || marker == 0) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(marker + Marker.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto pid = Number(rest.substr(0, dash));
    if (!pid || *pid == 0 || !Number(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

void RemoveStrayTemporaries(const std::filesystem::path& directory)
{
    const int dirFd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return;
    }
    DIR* entries = fdopendir(dirFd);
    if (entries == nullptr) {
        close(dirFd);
        return;
    }
    const pid_t self = getpid();
    while (const dirent* entry = readdir(entries)) {
        const auto owner = TemporaryFileOwner(entry->d_name);
        if (!owner || *owner == self || IsRunning(*owner)) {
            continue;
        }
        struct stat info {};
        // Links are not followed, so a symbolic link is seen as itself and stays.
        if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            unlinkat(dirFd, entry->d_name, 0);
        }
    }
    // Closes dirFd as well, which the stream has owned since fdopendir.
    closedir(entries);
}

}  // namespace sorvanta
