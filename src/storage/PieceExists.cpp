/*
 * Tests for a piece by opening its header file and closing it again at once, so the header's
 * contents are never looked at.
 */
#include "storage/PieceExists.h"

#include <fcntl.h>
#include <unistd.h>

#include "storage/OpenRegularFile.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

std::string PieceExists(const std::filesystem::path& fileDirectory, const std::string& title)
{
    // Must come first: the PiecePaths constructor throws on such a title.
    if (!IsSafePieceTitle(title)) {
        return "error";
    }
    const std::filesystem::path header = PiecePaths(fileDirectory, title).HeaderFile();
    int fd = -1;
    // A directory or a pipe is no header file.
    if (!OpenRegularFile(header, FileKind::HeaderFile, O_RDONLY, fd).Ok()) {
        return "error";
    }
    close(fd);
    return title;
}

}  // namespace sorvanta
