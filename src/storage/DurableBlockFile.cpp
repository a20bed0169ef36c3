/*
 * Puts 4096-byte blocks on the disk by one of two routes. Open tries direct, synced writes first
 * and settles for cached ones when the system answers EINVAL. WriteBlock follows that choice, and
 * when a direct write is refused later it reopens the file and stays on the cached route until the
 * next Open. Errors travel as errno values between these methods.
 */
#include "storage/DurableBlockFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "storage/StillLinked.h"
#include "storage/WriteAt.h"

namespace sorvanta {

int DurableBlockFile::Open(const std::filesystem::path& file)
{
    path = file;
    Reopen(true);
    if (!fd.Ok() && errno == EINVAL) {
        Reopen(false);  // a file system that takes no direct writes
    }
    return fd.Ok() ? 0 : errno;
}

void DurableBlockFile::Reopen(bool straightToDisk)
{
    const int flags = O_WRONLY | O_CLOEXEC | (straightToDisk ? O_DIRECT | O_DSYNC : 0);
    const int opened = open(path.c_str(), flags);
    // Reset may close the descriptor held before, and that close could overwrite the errno that
    // Open and WriteBlock read after this call.
    const int error = errno;
    fd.Reset(opened);
    direct = straightToDisk && fd.Ok();
    errno = error;
}

void DurableBlockFile::Close() { fd.Reset(-1); }

bool DurableBlockFile::StillLinked() const { return sorvanta::StillLinked(fd.Get()); }

int DurableBlockFile::WriteBlock(off_t offset, std::span<const std::string_view> parts, char fill)
{
    std::size_t size = 0;
    for (const std::string_view part : parts) {
        size += part.size();
    }
    // Past this check blockSize - size cannot wrap around and the copies stay inside the block.
    if (size > blockSize || offset % static_cast<off_t>(blockSize) != 0) {
        return EINVAL;
    }
    if (direct) {
        if (!block) {
            block.reset(static_cast<char*>(std::aligned_alloc(blockSize, blockSize)));
            if (!block) {
                return ENOMEM;
            }
        }
        char* at = block.get();
        for (const std::string_view part : parts) {
            std::memcpy(at, part.data(), part.size());
            at += part.size();
        }
        // After parts of 300 bytes, filledFrom is 300: parts of 200 bytes with the same fill then
        // need only bytes 200 to 299 set, and parts of 500 bytes none. A different fill sets
        // everything up to 4096.
        const std::size_t knownFrom = fill == filledWith ? filledFrom : blockSize;
        if (size < knownFrom) {
            std::memset(at, fill, knownFrom - size);
        }
        filledFrom = size;
        filledWith = fill;
        if (const int error = WriteDirect(offset); error != EINVAL) {
            return error;
        }
        // Refused after all (a file moved onto such a file system): written
        // and synced from now on.
        Reopen(false);
        if (!fd.Ok()) {
            return errno;
        }
    }
    return WriteCached(offset, parts, blockSize - size, fill);
}

int DurableBlockFile::WriteDirect(off_t offset)
{
    // A direct write is the whole block or nothing but in a failing device;
    // one cut short is written again whole.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ssize_t written = -1;
        // A call interrupted by a signal is repeated without using up an attempt.
        do {
            written = pwrite(fd.Get(), block.get(), blockSize, offset);
        } while (written < 0 && errno == EINTR);
        if (written < 0) {
            return errno;
        }
        if (static_cast<std::size_t>(written) == blockSize) {
            return 0;
        }
    }
    return EIO;
}

int DurableBlockFile::WriteCached(off_t offset, std::span<const std::string_view> parts, std::size_t rest,
                                  char fill)
{
    const std::string padding(rest, fill);
    std::vector<std::string_view> whole(parts.begin(), parts.end());
    whole.push_back(padding);
    if (const int error = WritePartsAt(fd.Get(), whole, offset); error != 0) {
        return error;
    }
    return fdatasync(fd.Get()) == 0 ? 0 : errno;
}

}  // namespace sorvanta
