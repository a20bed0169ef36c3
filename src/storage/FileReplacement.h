#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/FileWriteResult.h"

namespace sorvanta {

// A file replaced all or nothing, its new bytes written in as many pieces as
// the writer likes, so a large file never has to be held whole in memory.
// Begin opens a new file beside the target, Write appends to it, Commit
// flushes it to the disk and renames it over the target. Until Commit
// succeeds the target stays as it was; a replacement given up (Abandon, or
// destroyed before Commit) or failed removes the new file again.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Refuses a target the user made read-only (nothing is written) or that
    // is not a regular file, removes the temporaries that killed runs left
    // in its directory, and opens the new file.
    FileWriteResult Begin();
    // Appends bytes to the new file; false once a write has failed or when
    // Begin did not succeed (Commit then reports why).
    bool Write(std::string_view bytes);
    // Puts the new file in the target's place once it is on the disk. On
    // failure the target is as it was and the new file is gone.
    FileWriteResult Commit();
    // Removes the new file; the target stays as it was.
    void Abandon();

private:
    FileWriteResult Outcome(int errorNumber) const;

    std::filesystem::path target;
    std::string sibling;
    int fd = -1;
    int error = 0;  // the first failed write
    std::size_t written = 0;
    std::size_t started = 0;  // bytes the disk was already asked to take
};

}  // namespace sorvanta
