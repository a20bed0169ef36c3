#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace sorvanta {

// The kinds of file the program reads, each with the largest size a file of
// that kind can have when this program wrote it.
enum class FileKind { TrackFile, HeaderFile, SettingsFile, MidiFile };

std::uint64_t LargestFileSize(FileKind kind);

// Outcome of opening or reading a file: which file, and either the system's
// error number or, for a fault that is not one (a pipe or device in place of
// a file, a file too large for its kind), the reason.
struct [[nodiscard]] FileReadResult {
    std::string file;
    int errorNumber = 0;
    std::string reason;

    bool Ok() const { return errorNumber == 0 && reason.empty(); }
    // "Could not read FILE: REASON"
    std::string Text() const;
};

// Every file the program reads is opened here: without blocking (a named
// pipe in place of a file would otherwise wait for a writer for ever),
// following symbolic links, and refused unless it is a regular file no larger
// than the largest of its kind. flags are the open(2) access flags
// (O_RDONLY, or O_RDWR | O_CREAT with mode for a track file). On success fd
// is the open file, which the caller closes.
FileReadResult OpenRegularFile(const std::filesystem::path& path, FileKind kind, int flags, int& fd,
                               mode_t mode = 0644);

// Why a file of this type (st_mode) is no file the program reads or
// replaces: "Is a named pipe, not a regular file" and the like; empty for a
// regular file.
std::string NotRegularFileReason(mode_t mode);

// Reads a whole file of the given kind into bytes (empty on failure).
FileReadResult ReadWholeFile(const std::filesystem::path& path, FileKind kind, std::string& bytes);

// Reads a file of the given kind up to its first line feed, which is left
// out (all of it when it has none); the rest of the file is never read.
FileReadResult ReadFirstLine(const std::filesystem::path& path, FileKind kind, std::string& line);

// Reads the whole of an open file, at most limit bytes; a file that turns out
// longer than limit (it grew after it was opened) fails with EFBIG.
int ReadOpenFile(int fd, std::uint64_t limit, std::string& bytes);

}  // namespace sorvanta
