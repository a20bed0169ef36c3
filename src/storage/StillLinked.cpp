/*
 * Takes the link count from the descriptor itself; a failed query counts as unlinked.
 */
#include "storage/StillLinked.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace sorvanta {

bool StillLinked(int fd)
{
    struct statx status {};
    return fd >= 0 && statx(fd, "", AT_EMPTY_PATH, STATX_NLINK, &status) == 0 && status.stx_nlink > 0;
}

}  // namespace sorvanta
