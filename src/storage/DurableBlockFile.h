#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "storage/Descriptor.h"

namespace sorvanta {

// A file written a whole block at a time, each block on the disk when its
// write returns. Where the file system allows, the block goes straight to
// the disk in one call, past the page cache, which saves the system the
// work of writing a cached page back and then syncing it; elsewhere it is
// written and synced.
class DurableBlockFile {
public:
    static constexpr std::size_t blockSize = 4096;

    // Opens an existing file; answers 0 or the error number.
    int Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return fd.Ok(); }
    // Whether the open file still has its name.
    bool StillLinked() const;

    // Writes parts one after the other (at most blockSize bytes in all) as
    // the block at offset, a multiple of blockSize, the rest of the block
    // filled with fill; answers 0 or the error number.
    int WriteBlock(off_t offset, std::span<const std::string_view> parts, char fill);

private:
    int WriteDirect(off_t offset);
    int WriteCached(off_t offset, std::span<const std::string_view> parts, std::size_t rest, char fill);
    void Reopen(bool direct);

    struct FreeAligned {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    Descriptor fd;
    std::filesystem::path path;
    bool direct = false;
    std::unique_ptr<char, FreeAligned> block;  // aligned for the disk, for direct writes
    // The block's bytes from filledFrom on are filledWith already: a block
    // mostly needs only its parts copied in.
    std::size_t filledFrom = blockSize;
    char filledWith = 0;
};

}  // namespace sorvanta
