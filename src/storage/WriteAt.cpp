/*
 * Writes go through the positional calls, so the descriptor's own file position is neither used
 * nor moved. Both functions loop until nothing is left: a call cut off by a signal is repeated
 * unchanged, and another failure ends the loop with errno. What earlier rounds wrote then stays in
 * the file.
 */
#include "storage/WriteAt.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

namespace sorvanta {

int WriteAt(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

int WritePartsAt(int fd, std::span<const std::string_view> parts, off_t offset)
{
    std::vector<iovec> pieces;
    pieces.reserve(parts.size());
    for (const std::string_view part : parts) {
        // Empty parts are dropped, so a list of nothing but empty parts makes no system call and
        // answers 0.
        if (!part.empty()) {
            pieces.push_back({const_cast<char*>(part.data()), part.size()});
        }
    }
    std::size_t next = 0;
    while (next < pieces.size()) {
        // pwritev refuses more than IOV_MAX pieces in one call, so a longer list goes out in
        // batches.
        const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - next, IOV_MAX));
        const ssize_t written = pwritev(fd, pieces.data() + next, count, offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        offset += written;
        // Past what was written whole; a piece written in half goes again from where it stopped.
        auto left = static_cast<std::size_t>(written);
        // With pieces of 4, 6 and 5 bytes and 7 written, the first is passed, left falls to 3, and
        // the second restarts 3 bytes in with 3 to go.
        while (next < pieces.size() && left >= pieces[next].iov_len) {
            left -= pieces[next].iov_len;
            ++next;
        }
        if (left > 0) {
            pieces[next].iov_base = static_cast<char*>(pieces[next].iov_base) + left;
            pieces[next].iov_len -= left;
        }
    }
    return 0;
}

}  // namespace sorvanta
