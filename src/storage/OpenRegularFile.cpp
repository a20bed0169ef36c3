#include "storage/OpenRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace sorvanta {
namespace {

// A track holds at most 32,767 items, and its file one end record more.
constexpr std::uint64_t MostItems = 32767;
constexpr std::uint64_t MostTracks = 16;
// Line 1 of a header file holds a path and a free description; this leaves
// room for far more than either can sensibly be.
constexpr std::uint64_t MostPieceValueBytes = 1 << 20;

constexpr std::uint64_t LargestHeaderFile()
{
    constexpr std::uint64_t records = MostTracks * MostItems;
    // A line of 13 records, or fewer where a track ends, each with CR LF.
    constexpr std::uint64_t lines = records / 13 + MostTracks + 2;
    return MostPieceValueBytes + records * 20 + lines * 2;
}

constexpr std::uint64_t LargestMidiFile()
{
    // An item gives at most a note-off, two delta-times of four bytes and two
    // events of three: 16 bytes. The set-up events carry the copyright and the
    // description. The active-sense chunk is bounded by its length field.
    constexpr std::uint64_t trackChunk = 8 + MostItems * 16 + 16;
    constexpr std::uint64_t setUp = 2 * MostPieceValueBytes;
    constexpr std::uint64_t activeSense = 8 + 0xFFFFFFFFULL;
    return 14 + MostTracks * trackChunk + setUp + activeSense + 10;
}

const char* KindName(FileKind kind)
{
    switch (kind) {
    case FileKind::TrackFile: return "track file";
    case FileKind::HeaderFile: return "header file";
    case FileKind::SettingsFile: return "settings file";
    case FileKind::MidiFile: return "MIDI file";
    }
    return "file";
}

}  // namespace

std::string NotRegularFileReason(mode_t mode)
{
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISFIFO(mode)) {
        return "Is a named pipe, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "Is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "Is a socket, not a regular file";
    }
    if (S_ISDIR(mode)) {
        return "Is a directory";
    }
    return "Is not a regular file";
}

std::uint64_t LargestFileSize(FileKind kind)
{
    switch (kind) {
    case FileKind::TrackFile: return (MostItems + 1) * 27;
    case FileKind::HeaderFile: return LargestHeaderFile();
    case FileKind::SettingsFile: return 1 << 20;
    case FileKind::MidiFile: return LargestMidiFile();
    }
    return 0;
}

std::string FileReadResult::Text() const
{
    std::string why = reason;
    if (why.empty()) {
        why = errorNumber == ELOOP ? "Is a loop of symbolic links" : std::strerror(errorNumber);
    }
    return "Could not read " + file + ": " + why;
}

FileReadResult OpenRegularFile(const std::filesystem::path& path, FileKind kind, int flags, int& fd, mode_t mode)
{
    FileReadResult result{path.string(), 0, {}};
    fd = -1;
    const int opened = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (opened < 0) {
        result.errorNumber = errno;
        return result;
    }
    struct stat info {};
    if (fstat(opened, &info) != 0) {
        result.errorNumber = errno;
    } else if (S_ISDIR(info.st_mode)) {
        result.errorNumber = EISDIR;
    } else if (std::string why = NotRegularFileReason(info.st_mode); !why.empty()) {
        result.reason = std::move(why);
    } else if (static_cast<std::uint64_t>(info.st_size) > LargestFileSize(kind)) {
        result.reason = std::string("Is larger than any ") + KindName(kind) + " can be (" +
                        std::to_string(info.st_size) + " bytes, at most " + std::to_string(LargestFileSize(kind)) +
                        ")";
    }
    if (!result.Ok()) {
        close(opened);
        return result;
    }
    fd = opened;
    return result;
}

int ReadOpenFile(int fd, std::uint64_t limit, std::string& bytes)
{
    bytes.clear();
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        return errno;
    }
    // One byte past the limit tells a file that grew beyond it.
    const std::size_t most = static_cast<std::size_t>(limit) + 1;
    // A byte more than the file holds, so the read that finds its end needs
    // no larger buffer (growing one would hold the file twice for a moment).
    bytes.resize(std::min(static_cast<std::size_t>(info.st_size) + 1, most));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() >= most) {
                bytes.clear();
                return EFBIG;
            }
            bytes.resize(std::min(bytes.size() + 65536, most));  // the file may have grown since fstat
        }
        const ssize_t now = pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            bytes.clear();
            return error;
        }
        if (now == 0) {
            break;
        }
        got += static_cast<std::size_t>(now);
    }
    bytes.resize(got);
    return 0;
}

FileReadResult ReadWholeFile(const std::filesystem::path& path, FileKind kind, std::string& bytes)
{
    bytes.clear();
    int fd = -1;
    FileReadResult result = OpenRegularFile(path, kind, O_RDONLY, fd);
    if (!result.Ok()) {
        return result;
    }
    result.errorNumber = ReadOpenFile(fd, LargestFileSize(kind), bytes);
    close(fd);
    return result;
}

FileReadResult ReadFirstLine(const std::filesystem::path& path, FileKind kind, std::string& line)
{
    line.clear();
    int fd = -1;
    FileReadResult result = OpenRegularFile(path, kind, O_RDONLY, fd);
    if (!result.Ok()) {
        return result;
    }
    char block[4096];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.errorNumber = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        const std::string_view part(block, static_cast<std::size_t>(got));
        const std::size_t end = part.find('\n');
        line.append(part.substr(0, end));
        if (end != std::string_view::npos) {
            break;
        }
    }
    close(fd);
    return result;
}

}  // namespace sorvanta
