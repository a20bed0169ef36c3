/*
 * Judges write protection from the mode bits for root and the owner, and by asking the system for
 * other users.
 */
#include "storage/ReadOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace sorvanta {

bool IsReadOnly(const std::filesystem::path& file, const struct stat& info)
{
    const uid_t user = geteuid();
    if (user == 0 || info.st_uid == user) {
        return (info.st_mode & S_IWUSR) == 0;
    }
    // Only EACCES counts, so a read-only file system (EROFS) does not make the file read-only
    // here.
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool IsReadOnly(const std::filesystem::path& file)
{
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && IsReadOnly(file, info);
}

}  // namespace sorvanta
