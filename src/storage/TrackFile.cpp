/*
 * Keeps a track's items in a file of 27-byte text records and moves them between disk, raw bytes
 * and TrackRecord fields. TrackFile takes a file only after its whole content has passed
 * FindTrackFileDamage, then reads and writes by record number through one descriptor. The record
 * count, lengthExact and a copy of the last whole record spare later calls a look at the file, so
 * code that writes, resizes or fails must keep them true. Failures travel as TrackFileResult
 * values, which ShowTrackFileProblem puts before the user.
 */
#include "storage/TrackFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"
#include "storage/OpenRegularFile.h"
#include "storage/ReadOnlyFile.h"
#include "storage/StillLinked.h"
#include "storage/WriteAt.h"

namespace sorvanta {
namespace {

// Pairs a member of the view with its place in the record, so formatting and checking walk one
// table.
struct FieldLayout {
    std::string_view TrackRecordView::*field;
    TrackRecordFieldPlace place;
};

constexpr std::array<FieldLayout, 6> fieldLayout{{
    {&TrackRecordView::noteName, noteNamePlace},
    {&TrackRecordView::octave, octavePlace},
    {&TrackRecordView::noteValue, noteValuePlace},
    {&TrackRecordView::adjustment, adjustmentPlace},
    {&TrackRecordView::dynamics, dynamicsPlace},
    {&TrackRecordView::bar, barPlace},
}};

// 0x20 to 0x7E and 0x80 to 0xFF pass. ControlBytes must keep the same rule, or IsAllText and the
// scan in FindTrackFileDamage would disagree.
bool IsTextByte(unsigned char byte) { return byte >= 0x20 && byte != 0x7F; }

// Whether a word holds a byte below 0x20 (high bit clear, and below after
// subtracting) or a byte equal to 0x7F (zero after the exclusive or).
constexpr std::uint64_t ControlBytes(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    // 0x1F minus 0x20 sets the high bit, which 0x1F itself lacks, so the bit survives; 0xE9 has it
    // already and ~word masks it out. A borrow can wrongly flag a neighbour only when a lower byte
    // is truly below 0x20, so the answer for the whole word stays right.
    const std::uint64_t control = (word - ones * 0x20) & ~word & highs;
    const std::uint64_t del = word ^ (ones * 0x7F);
    // A 0x7F byte is 0 here, and 0 minus 1 sets the high bit; 0xFE becomes 0x81, which ~del drops.
    const std::uint64_t isDel = (del - ones) & ~del & highs;
    return control | isDel;
}

// Whether every byte is text, 64 bytes at a time: the common case, a whole
// file of text, is settled without a branch per byte or per word.
bool IsAllText(std::string_view bytes)
{
    std::size_t i = 0;
    for (; i + 64 <= bytes.size(); i += 64) {
        std::uint64_t found = 0;
        for (std::size_t w = 0; w < 64; w += 8) {
            std::uint64_t word;
            // Copied with memcpy because the text need not be aligned for an eight-byte load. Byte
            // order does not matter, as only found != 0 is asked.
            std::memcpy(&word, bytes.data() + i + w, 8);
            found |= ControlBytes(word);
        }
        if (found != 0) {
            return false;
        }
    }
    // The tail of under 64 bytes: of five records, 135 bytes, 128 pass through the loop above and
    // 7 through this one.
    for (; i < bytes.size(); ++i) {
        if (!IsTextByte(static_cast<unsigned char>(bytes[i]))) {
            return false;
        }
    }
    return true;
}

TrackFileResult Damaged(const std::filesystem::path& path, std::string reason)
{
    return {TrackFileResult::Kind::Damaged, path.string(), 0, std::move(reason)};
}

TrackFileResult SystemFailure(const std::filesystem::path& path, int errorNumber, bool writing = false)
{
    return {TrackFileResult::Kind::SystemError, path.string(), errorNumber, {}, writing};
}

TrackFileResult ReadFailure(const FileReadResult& read)
{
    return {TrackFileResult::Kind::SystemError, read.file, read.errorNumber, read.reason, false};
}

// A success names no file: only a failure is shown.
TrackFileResult Success() { return {}; }

}  // namespace

std::string TrackFileResult::Text() const
{
    switch (kind) {
    case Kind::Ok:
        return {};
    case Kind::ReadOnly:
        return file + " is read-only";
    case Kind::SystemError:
        if (!writing) {
            return FileReadResult{file, errorNumber, reason}.Text();
        }
        // A reason given in words wins over the text for errno, for faults that have no error
        // number.
        return "Could not write " + file + ": " + (reason.empty() ? std::strerror(errorNumber) : reason);
    case Kind::Damaged:
        return "The track file " + file + " is damaged: " + reason + ". It has been left as it is.";
    }
    return {};
}

void ShowTrackFileProblem(UserInterface& ui, const TrackFileResult& result)
{
    switch (result.kind) {
    case TrackFileResult::Kind::Ok:
        return;
    case TrackFileResult::Kind::SystemError:
        ui.ShowMessage(result.Text(), ProgramTitle, MessageIcon::Exclamation);
        return;
    case TrackFileResult::Kind::ReadOnly:
        ui.ShowMessage(result.Text(), ProgramTitle, MessageIcon::Exclamation);
        return;
    case TrackFileResult::Kind::Damaged:
        ui.ShowMessage(result.Text(), DamagedFileTitle, MessageIcon::Exclamation);
        return;
    }
}

std::string FormatTrackRecord(const TrackRecord& record)
{
    std::string bytes;
    AppendTrackRecord(bytes, record);
    return bytes;
}

void AppendTrackRecord(std::string& bytes, const TrackRecord& record)
{
    const std::size_t start = bytes.size();
    // Starting from 27 blanks pads short fields without further work.
    bytes.resize(start + trackRecordSize, ' ');
    const TrackRecordView fields(record);
    for (const auto& layout : fieldLayout) {
        const std::string_view text = fields.*layout.field;
        // A longer text is cut here, or it would run past its own place in the record.
        const std::size_t length = std::min(text.size(), layout.place.width);
        for (std::size_t i = 0; i < length; ++i) {
            // A control byte would make the file unreadable as text.
            const auto byte = static_cast<unsigned char>(text[i]);
            bytes[start + layout.place.offset + i] = IsTextByte(byte) ? text[i] : '?';
        }
    }
}

bool IsFormattedTrackRecord(std::string_view bytes)
{
    if (bytes.size() != trackRecordSize) {
        return false;
    }
    return std::all_of(fieldLayout.begin(), fieldLayout.end(), [&](const auto& layout) {
        const std::string_view field = bytes.substr(layout.place.offset, layout.place.width);
        // "C " passes and so does an all-blank field, but " C" does not: parsing drops the blank,
        // and formatting would then put the C first.
        return field.front() != ' ' || field.find_first_not_of(' ') == std::string_view::npos;
    });
}

TrackRecord ParseTrackRecord(std::string_view bytes)
{
    // The view refers to bytes; the strings made from it do not, so the record may outlive them.
    const TrackRecordView view = ViewTrackRecord(bytes);
    return {std::string(view.noteName), std::string(view.octave),   std::string(view.noteValue),
            std::string(view.adjustment), std::string(view.dynamics), std::string(view.bar)};
}

void ParseTrackRecordInto(std::string_view bytes, TrackRecord& record)
{
    const TrackRecordView view = ViewTrackRecord(bytes);
    record.noteName = view.noteName;
    record.octave = view.octave;
    record.noteValue = view.noteValue;
    record.adjustment = view.adjustment;
    record.dynamics = view.dynamics;
    record.bar = view.bar;
}

std::string FindTrackFileDamage(std::string_view bytes)
{
    // 54 bytes are two records and pass, 55 are refused. An empty file passes as one without
    // records.
    if (bytes.size() % trackRecordSize != 0) {
        return "its length of " + std::to_string(bytes.size()) +
               " bytes is not a whole number of 27-byte records";
    }
    if (IsAllText(bytes)) {
        return {};
    }
    // Reached only when some byte is bad; this slower pass finds the first one so the message can
    // name it. A fault at index 30 is in record 30 / 27 + 1 = 2.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!IsTextByte(byte)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", byte);
            return "record " + std::to_string(i / trackRecordSize + 1) + " holds the byte " + hex +
                   ", which is not text";
        }
    }
    return {};
}

// The members have their defaults by now, so the Close inside the assignment finds nothing open.
TrackFile::TrackFile(TrackFile&& other) noexcept { *this = std::move(other); }

TrackFile& TrackFile::operator=(TrackFile&& other) noexcept
{
    if (this != &other) {
        // The file held so far is synced and closed first, or its descriptor would be lost.
        Close();
        descriptor = other.descriptor;
        recordCount = other.recordCount;
        lengthExact = other.lengthExact;
        lastRecord = other.lastRecord;
        lastRecordBytes = other.lastRecordBytes;
        unsynced = other.unsynced;
        writeError = other.writeError;
        readOnlyFile = other.readOnlyFile;
        filePath = std::move(other.filePath);
        // The source gives up the descriptor, so its destructor cannot close the file this handle
        // now owns.
        other.descriptor = -1;
        other.recordCount = 0;
        other.lengthExact = false;
        other.lastRecord = 0;
        other.unsynced = false;
    }
    return *this;
}

TrackFile::~TrackFile() { Close(); }

TrackFileResult TrackFile::Open(const std::filesystem::path& path)
{
    // The old file goes first, so after a failed Open the handle is closed, not still on the
    // previous track.
    Close();
    int fd = -1;
    FileReadResult opened = OpenRegularFile(path, FileKind::TrackFile, O_RDWR | O_CREAT, fd);
    bool readOnly = false;
    if (opened.errorNumber == EACCES || opened.errorNumber == EROFS || opened.errorNumber == EPERM) {
        // A piece we may read but not change still shows its items.
        readOnly = opened.errorNumber != EROFS;
        // EROFS alone does not mark the file as read-only by the user's choice. The number is kept
        // so that later writes can report it.
        writeError = opened.errorNumber;
        opened = OpenRegularFile(path, FileKind::TrackFile, O_RDONLY, fd);
    } else {
        writeError = 0;
    }
    if (!opened.Ok()) {
        return ReadFailure(opened);
    }
    struct stat info {};
    if (!readOnly && fstat(fd, &info) == 0 && IsReadOnly(path, info)) {
        // Permissions a user set to keep the file as it is hold even where
        // the system would let us write.
        readOnly = true;
    }
    std::string bytes;
    // The whole file is read just to be checked; later reads go to the disk file again. Until the
    // handle takes fd below, each failure has to close it here.
    if (const int error = ReadOpenFile(fd, LargestFileSize(FileKind::TrackFile), bytes); error != 0) {
        close(fd);
        return SystemFailure(path, error);
    }
    if (std::string damage = FindTrackFileDamage(bytes); !damage.empty()) {
        close(fd);
        return Damaged(path, std::move(damage));
    }
    descriptor = fd;
    filePath = path;
    TakeLength(bytes.size());
    unsynced = false;
    readOnlyFile = readOnly;
    return Success();
}

// Drops the result of its Sync, so a caller that must know whether the data reached the disk calls
// Sync first.
void TrackFile::Close()
{
    if (descriptor < 0) {
        return;
    }
    // Nothing written may be left behind in memory when the handle goes.
    (void)Sync();
    close(descriptor);
    descriptor = -1;
    recordCount = 0;
    lengthExact = false;
    lastRecord = 0;
}

TrackFileResult TrackFile::ReadTrackRecord(int n, TrackRecord& record) const
{
    // Cleared first, so a record past the end or a failed read leaves blanks, not the previous
    // item.
    record = TrackRecord{};
    if (n < 1 || n > recordCount || descriptor < 0) {
        return Success();
    }
    char bytes[trackRecordSize];
    // Record 3 starts at (3 - 1) * 27 = 54. The cast comes before the multiplication, so a large n
    // does not overflow int.
    const off_t offset = static_cast<off_t>(n - 1) * trackRecordSize;
    std::size_t got = 0;
    while (got < sizeof bytes) {
        // A read may return fewer bytes than asked, hence the loop, which goes on from what it
        // has.
        const ssize_t now = pread(descriptor, bytes + got, sizeof bytes - got, offset + static_cast<off_t>(got));
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemError(errno);
        }
        if (now == 0) {
            break;  // the file was shortened behind our back: the rest reads blank
        }
        got += static_cast<std::size_t>(now);
    }
    record = ParseTrackRecord(std::string_view(bytes, got));
    // A cut record is not remembered, as ReadRecordBytes hands out the copy as a full 27 bytes.
    if (got == sizeof bytes) {
        lastRecord = n;
        std::copy(bytes, bytes + sizeof bytes, lastRecordBytes.begin());
    }
    return Success();
}

TrackFileResult TrackFile::WriteRecordBytes(int n, std::string_view records)
{
    if (descriptor < 0) {
        return SystemError(EBADF);
    }
    // EACCES on opening sets both this mark and writeError. Testing this one first gives "is
    // read-only" in place of the system's text.
    if (readOnlyFile) {
        return {TrackFileResult::Kind::ReadOnly, filePath.string(), 0, {}, true};
    }
    if (writeError != 0) {
        return SystemError(writeError, true);
    }
    if (n < 1) {
        return SystemError(EINVAL, true);
    }
    // Records between the end of the file and n become blank items, so the
    // file stays whole records of text.
    const int first = std::min(n, recordCount + 1);
    // With 2 records and n = 5, first is 3 and the gap is (5 - 3) * 27 = 54 blanks, written at
    // offset 54. With n = 2 the gap is empty and the record is overwritten.
    const std::string gap(static_cast<std::size_t>(n - first) * trackRecordSize, ' ');
    const std::string_view parts[] = {gap, records};
    const off_t offset = static_cast<off_t>(first - 1) * trackRecordSize;
    // Forgotten before writing, since even a failed write may have changed part of the file.
    lastRecord = 0;
    if (const int error = gap.empty() ? WriteAt(descriptor, records, offset) : WritePartsAt(descriptor, parts, offset);
        error != 0) {
        // How much was written is unknown, so SetRecordCount must look at the real length next
        // time.
        lengthExact = false;
        return SystemError(error, true);
    }
    unsynced = true;
    // Writing 2 records from n = 4 reaches record 5: a file of 10 keeps its 10, a file of 3 now
    // has 5.
    recordCount = std::max(recordCount, n - 1 + static_cast<int>(records.size() / trackRecordSize));
    // Once false it stays false here: writing whole records does not show that the file has no odd
    // bytes at its end.
    lengthExact = lengthExact && records.size() % trackRecordSize == 0;
    if (records.size() >= trackRecordSize && records.size() % trackRecordSize == 0) {
        // Of several records only the last is kept, as in the count above: 2 from n = 4 leave
        // record 5.
        lastRecord = n - 1 + static_cast<int>(records.size() / trackRecordSize);
        std::copy(records.end() - trackRecordSize, records.end(), lastRecordBytes.begin());
    }
    return Success();
}

TrackFileResult TrackFile::SetRecordCount(int count)
{
    if (descriptor < 0) {
        return SystemError(EBADF, true);
    }
    if (lengthExact && count == recordCount) {
        return Success();
    }
    // lseek, not fstat: see Refresh.
    const off_t length = static_cast<off_t>(count) * trackRecordSize;
    // Moving the file position does no harm, because the reads and writes here pass their own
    // offsets.
    const off_t found = lseek(descriptor, 0, SEEK_END);
    lastRecord = 0;
    if (found < 0 || (found != length && ftruncate(descriptor, length) != 0)) {
        lengthExact = false;
        return SystemError(errno, true);
    }
    // An earlier write's mark is kept even when the length already fits, because its data may
    // still wait for Sync.
    unsynced = unsynced || found != length;
    recordCount = count;
    lengthExact = true;
    return Success();
}

bool TrackFile::WritesItsPath() const
{
    // The link count is asked for last, only when the handle may write at all. A closed handle
    // gives false through its descriptor of -1.
    return writeError == 0 && !readOnlyFile && StillLinked(descriptor);
}

TrackFileResult TrackFile::Sync()
{
    if (descriptor < 0 || !unsynced) {
        return Success();
    }
    // fdatasync flushes the data and the length needed to read it back, but not the times. On
    // failure unsynced stays set, so the next Sync tries again.
    if (fdatasync(descriptor) != 0) {
        return SystemError(errno, true);
    }
    unsynced = false;
    return Success();
}

TrackFileResult TrackFile::ReadRecordBytes(int first, int count, std::string& bytes) const
{
    bytes.clear();
    if (descriptor < 0) {
        return SystemError(EBADF);
    }
    // 4 records from record 9 in a file of 10 give last = min(10, 12) = 10, so two are read.
    const int last = std::min(recordCount, first + count - 1);
    if (first < 1 || last < first) {
        return Success();
    }
    // Writes, resizing and Refresh through this handle reset the copy, but another handle's write
    // does not: without a Refresh after it, the old bytes would come back here.
    if (first == last && first == lastRecord) {
        bytes.assign(lastRecordBytes.begin(), lastRecordBytes.end());
        return Success();
    }
    bytes.resize(static_cast<std::size_t>(last - first + 1) * trackRecordSize);
    const off_t offset = static_cast<off_t>(first - 1) * trackRecordSize;
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t now = pread(descriptor, bytes.data() + got, bytes.size() - got,
                                  offset + static_cast<off_t>(got));
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            bytes.clear();
            return SystemError(errno);
        }
        if (now == 0) {
            break;
        }
        got += static_cast<std::size_t>(now);
    }
    // When the file was shortened meanwhile, only the bytes found are returned, which may end
    // inside a record.
    bytes.resize(got);
    return Success();
}

TrackFileResult TrackFile::Refresh()
{
    if (descriptor < 0) {
        return Success();
    }
    // Removed or replaced since (another program saved a new copy in its
    // place): what the path names now is the track.
    if (!StillLinked(descriptor)) {
        // A copy, so that the argument of Open is not the very member it assigns. Open also syncs
        // and closes the old file, and creates an empty one if the path names none.
        const std::filesystem::path path = filePath;
        return Open(path);
    }
    // The length from lseek, not fstat: a file asked for its times is
    // stamped to the nanosecond at its next write, which dirties its inode,
    // and every sync then writes the inode block (shared with the journal's
    // files) again.
    const off_t length = lseek(descriptor, 0, SEEK_END);
    // Another handle may have rewritten the record without changing the length, so the copy is
    // dropped in either case.
    lastRecord = 0;
    if (length < 0) {
        lengthExact = false;
        return SystemError(errno);
    }
    TakeLength(static_cast<std::uint64_t>(length));
    return Success();
}

void TrackFile::TakeLength(std::uint64_t length)
{
    // Rounds down: 60 bytes give 2 records and lengthExact false, so SetRecordCount(2) still cuts
    // off the 6 bytes left over.
    recordCount = static_cast<int>(length / trackRecordSize);
    lengthExact = length % trackRecordSize == 0;
}

TrackFileResult TrackFile::SystemError(int errorNumber, bool writing) const
{
    return SystemFailure(filePath, errorNumber, writing);
}

TrackFileResult ReadTrackFile(const std::filesystem::path& path, std::string& bytes)
{
    if (const FileReadResult read = ReadWholeFile(path, FileKind::TrackFile, bytes); !read.Ok()) {
        // Emptied on failure, so a caller that reuses bytes does not take a part, or the previous
        // track, for this one.
        bytes.clear();
        return read.errorNumber == ENOENT ? Success() : ReadFailure(read);
    }
    if (std::string damage = FindTrackFileDamage(bytes); !damage.empty()) {
        bytes.clear();
        return Damaged(path, std::move(damage));
    }
    return Success();
}

TrackFileResult ReadTrackFile(const std::filesystem::path& path, std::vector<TrackRecord>& records)
{
    std::string bytes;
    const TrackFileResult read = ReadTrackFile(path, bytes);
    // After a failed read bytes is empty, and so records becomes empty too. Otherwise the elements
    // already there stay and their strings are reused.
    records.resize(bytes.size() / trackRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ParseTrackRecordInto(TrackRecordBytes(bytes, static_cast<int>(i) + 1), records[i]);
    }
    return read;
}

TrackFileResult OpenTrackFile(TrackFile& handle, const PiecePaths& paths, int track)
{
    return handle.Open(paths.TrackFile(track));
}

TrackFileResult OpenOtherTrackFile(TrackFile& handle, const std::filesystem::path& fileDirectory,
                                   const std::string& title, int track)
{
    if (!IsSafePieceTitle(title)) {
        // Refused before the title becomes part of a path that Open could create. The handle is
        // closed as after a failed Open, so no read or write goes to the piece it held before.
        handle.Close();
        return SystemFailure(fileDirectory / title, EINVAL);
    }
    return OpenTrackFile(handle, PiecePaths(fileDirectory, title), track);
}

}  // namespace sorvanta
