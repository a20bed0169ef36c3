#include "storage/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sorvanta {

int ReadWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        return EISDIR;
    }
    // Read straight into bytes, sized by the file and grown should the file
    // have grown since: no copy through a buffer of our own.
    bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    std::size_t got = 0;
    int error = 0;
    for (;;) {
        if (got == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t now = read(fd, bytes.data() + got, bytes.size() - got);
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        if (now == 0) {
            break;
        }
        got += static_cast<std::size_t>(now);
    }
    bytes.resize(got);
    close(fd);
    return error;
}

}  // namespace sorvanta
