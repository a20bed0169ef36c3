/*
 * Reads a file whole or up to its first line feed, returning 0 or an errno value. Both readers
 * open through one helper, which hands over a descriptor they must close, then loop over read
 * until it reports the end, retrying when a signal interrupts. If opening fails the caller's
 * string is untouched; if a later read fails it keeps what had arrived.
 */
#include "storage/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace sorvanta {

namespace {

// Opens file for reading; fd is then open, and info describes it.
int OpenForReading(const std::filesystem::path& file, int& fd, struct stat& info)
{
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    info = {};
    // Linux opens a directory for reading without complaint and fails only at the read, so it is
    // caught here.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        fd = -1;
        return EISDIR;
    }
    return 0;
}

}  // namespace

int ReadWholeFile(const std::filesystem::path& file, std::string& bytes)
{
    int fd = -1;
    struct stat info {};
    if (const int error = OpenForReading(file, fd, info); error != 0) {
        return error;
    }
    // Read straight into bytes, sized by the file and grown should the file
    // have grown since: no copy through a buffer of our own.
    bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    std::size_t got = 0;
    int error = 0;
    for (;;) {
        // Room must be left before each read: a request for zero bytes returns 0, which would pass
        // for the end of the file.
        if (got == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t now = read(fd, bytes.data() + got, bytes.size() - got);
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved at once, since close may change errno.
            error = errno;
            break;
        }
        if (now == 0) {
            break;
        }
        got += static_cast<std::size_t>(now);
    }
    // Drops the unused tail: a 10-byte file starts with an 11-byte buffer and ends with 10.
    bytes.resize(got);
    close(fd);
    return error;
}

int ReadFirstLine(const std::filesystem::path& file, std::string& line)
{
    int fd = -1;
    struct stat info {};
    if (const int error = OpenForReading(file, fd, info); error != 0) {
        return error;
    }
    line.clear();
    char block[4096];
    int error = 0;
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        const std::string_view part(block, static_cast<std::size_t>(got));
        const std::size_t end = part.find('\n');
        // Without a line feed end is npos and the whole block is added, so a line may span several
        // blocks.
        line.append(part.substr(0, end));
        if (end != std::string_view::npos) {
            break;
        }
    }
    close(fd);
    return error;
}

}  // namespace sorvanta
