#include "storage/PieceExists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/PiecePaths.h"

namespace sorvanta {

std::string PieceExists(const std::filesystem::path& fileDirectory, const std::string& title)
{
    if (!IsSafePieceTitle(title)) {
        return "error";
    }
    const std::filesystem::path header = PiecePaths(fileDirectory, title).HeaderFile();
    const int fd = open(header.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "error";
    }
    struct stat info {};
    // A directory opens for reading on this system, but it is no header file.
    const bool isFile = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    return isFile ? title : "error";
}

}  // namespace sorvanta
