#include "storage/EditJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "storage/Descriptor.h"
#include "storage/OpenRegularFile.h"
#include "storage/ReplaceFile.h"
#include "storage/TrackFile.h"
#include "storage/WriteAt.h"

namespace sorvanta {
namespace {

// Entries are written over the slot's old one without changing its length
// where they can, so syncing them stays a data write: lengths come in steps.
constexpr std::size_t slotStep = 4096;
// A committed entry of one step is kept in a block of one shared file
// instead, the blocks taken in turn: syncing the same file edit after edit
// is cheaper than syncing a different one each time (the file system then
// writes each file's inode too).
constexpr const char* sharedBlocksName = "ahead";

}  // namespace

// The hashes of the records on each side of a region.
struct SideHashes {
    std::uint64_t oldRecords = 0;
    std::uint64_t newRecords = 0;
};

// An entry as it is written: the text with its check, the record bytes of
// each region (old, then new) where the edit holds them, and padding to the
// slot's step. An edit may hold a megabyte of records: they are not copied.
struct JournalEntryBytes {
    std::vector<SideHashes> hashes;       // region by region
    std::string text;
    std::vector<std::string_view> parts;  // the text, then the record bytes
    std::size_t size = 0;                 // of the parts and the padding
    std::size_t padding = 0;
};

// The regions of one track in an entry, in the order they were written,
// from the first of them.
class TrackRegions {
public:
    TrackRegions(const JournalEntry& entry, std::size_t first)
        : regions(entry.regions), first(first), track(entry.regions[first].track)
    {
    }

    // Those of track, which has a region in the entry.
    static TrackRegions Of(const JournalEntry& entry, int track)
    {
        std::size_t first = 0;
        while (entry.regions[first].track != track) {
            ++first;
        }
        return {entry, first};
    }

    int Track() const { return track; }
    const JournalRegion& Front() const { return regions[first]; }
    const JournalRegion& Back() const
    {
        std::size_t last = regions.size() - 1;
        while (regions[last].track != track) {
            --last;
        }
        return regions[last];
    }

    // Writes each region by write (which answers an error number): a side
    // put back goes in the reverse order of writing, so that overlapping
    // regions end as they began.
    template <typename Write>
    int WriteInOrder(JournalSide side, Write write) const
    {
        int error = 0;
        if (side == JournalSide::New) {
            for (std::size_t i = first; i < regions.size() && error == 0; ++i) {
                error = regions[i].track == track ? write(regions[i]) : 0;
            }
        } else {
            for (std::size_t i = regions.size(); i-- > first && error == 0;) {
                error = regions[i].track == track ? write(regions[i]) : 0;
            }
        }
        return error;
    }

private:
    const std::vector<JournalRegion>& regions;
    std::size_t first;
    int track;
};

namespace {

// The first line of every entry, followed by the state byte and a newline, so
// that a state change is one byte written in place. Entries are written in
// the current form; those of the form before it (decimal numbers, a check
// taken byte by byte) are still read, left by an earlier version.
constexpr std::string_view magic = "SORVANTA EDIT 3\n";
constexpr std::string_view formerMagic = "SORVANTA EDIT 2\n";
static_assert(magic.size() == formerMagic.size());
constexpr off_t stateOffset = static_cast<off_t>(magic.size());

enum class EntryForm { Former, Current };
// The text part of an entry ends here; the record bytes follow.
constexpr std::string_view endOfText = "end\n";
// More than any entry's text needs (16 tracks, one region each).
constexpr std::size_t largestText = 64 * 1024;

FileWriteResult Failure(const std::filesystem::path& file, int errorNumber)
{
    return {file.string(), errorNumber, {}};
}

// A success names no file: only a failure is shown.
FileWriteResult Written() { return {}; }

// Up to limit bytes from offset; fewer at the end of the file.
int ReadAt(int fd, std::string& bytes, std::size_t limit, off_t offset)
{
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t now = pread(fd, bytes.data() + got, limit - got, offset + static_cast<off_t>(got));
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            bytes.clear();
            return errno;
        }
        if (now == 0) {
            break;
        }
        got += static_cast<std::size_t>(now);
    }
    bytes.resize(got);
    return 0;
}

// A new directory entry lasts only once its directory is synced.
int SyncDirectory(const std::filesystem::path& directory)
{
    const Descriptor fd(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Ok()) {
        return errno;
    }
    return fsync(fd.Get()) == 0 ? 0 : errno;
}

// Pushes what was written to a track file to the disk; a file removed
// since has nothing left to push.
FileWriteResult SyncTrack(const std::filesystem::path& path)
{
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Ok()) {
        return errno == ENOENT ? Written() : Failure(path, errno);
    }
    // Its type alone, as OpenRegularFile would check it, but not its times:
    // see StillLinked.
    struct statx status {};
    if (statx(fd.Get(), "", AT_EMPTY_PATH, STATX_TYPE, &status) != 0) {
        return Failure(path, errno);
    }
    if (S_ISDIR(status.stx_mode)) {
        return Failure(path, EISDIR);
    }
    if (std::string why = NotRegularFileReason(status.stx_mode); !why.empty()) {
        return {path.string(), 0, std::move(why)};
    }
    return fdatasync(fd.Get()) == 0 ? Written() : Failure(path, errno);
}

// A record's contribution to its file's hash depends on its bytes and its
// place, and the file's hash is the sum of them: an edit updates it from the
// records it changes alone.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// Eight bytes read as a number the same way on every machine.
std::uint64_t LittleEndianWord(const unsigned char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

// A record read as four words (the last overlapping the third, so that
// each is one whole load), each weighted by its own odd constant: any
// change of a byte changes the sum.
std::uint64_t RecordFingerprint(const unsigned char* record)
{
    static_assert(trackRecordSize == 27);
    return LittleEndianWord(record) * 0x9E3779B97F4A7C15ULL +
           LittleEndianWord(record + 8) * 0xC2B2AE3D27D4EB4FULL +
           LittleEndianWord(record + 16) * 0x165667B19E3779F9ULL +
           LittleEndianWord(record + trackRecordSize - 8) * 0xD6E8FEB86659FD93ULL;
}

std::uint64_t RecordsHash(std::string_view bytes, int first)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint64_t sum = 0;
    std::uint64_t position = static_cast<std::uint64_t>(first);
    for (std::size_t at = 0; at + trackRecordSize <= bytes.size(); at += trackRecordSize, ++position) {
        sum += Mix(RecordFingerprint(data + at) ^ (position * 0x9FB21C651E98DF25ULL));
    }
    return sum;
}

// The whole file's hash and its length in records; nothing when it cannot be read.
std::optional<std::pair<std::uint64_t, std::int64_t>> FileHash(const std::filesystem::path& path)
{
    int opened = -1;
    const FileReadResult open = OpenRegularFile(path, FileKind::TrackFile, O_RDONLY, opened);
    const Descriptor fd(opened);
    struct stat status {};
    if (!fd.Ok()) {
        if (open.errorNumber == ENOENT) {
            return std::pair<std::uint64_t, std::int64_t>{0, -1};
        }
        return std::nullopt;
    }
    if (fstat(fd.Get(), &status) != 0) {
        return std::nullopt;
    }
    std::string bytes;
    if (ReadAt(fd.Get(), bytes, static_cast<std::size_t>(status.st_size), 0) != 0 ||
        bytes.size() % trackRecordSize != 0) {
        return std::nullopt;
    }
    return std::pair<std::uint64_t, std::int64_t>{RecordsHash(bytes, 1),
                                                  static_cast<std::int64_t>(bytes.size() / trackRecordSize)};
}

// The check of the former form, a byte at a time.
std::uint64_t BytewiseChecksum(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
    }
    return hash;
}

// The check of the current form, eight bytes at a time; the length goes in
// too, so that trailing zero bytes count.
std::uint64_t WordwiseChecksum(std::string_view text)
{
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    std::uint64_t hash = 0xCBF29CE484222325ULL ^ text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        hash = (hash ^ LittleEndianWord(data + at)) * 0x9FB21C651E98DF25ULL;
        hash ^= hash >> 29;
    }
    unsigned char tail[8] = {};
    std::memcpy(tail, data + at, text.size() - at);
    return Mix(hash ^ LittleEndianWord(tail));
}

std::uint64_t TextChecksum(std::string_view text, EntryForm form)
{
    return form == EntryForm::Current ? WordwiseChecksum(text) : BytewiseChecksum(text);
}

void HashSides(const std::vector<JournalRegion>& regions, std::vector<SideHashes>& hashes)
{
    hashes.clear();
    for (const JournalRegion& region : regions) {
        hashes.push_back({RecordsHash(region.oldBytes, region.first), RecordsHash(region.newBytes, region.first)});
    }
}

// The record bytes of an entry are checked through their records' hashes,
// which an edit works out anyway for the file hashes; bytes after the last
// whole record, should there be any, one by one.
std::uint64_t SideCheck(std::string_view bytes, std::uint64_t recordsHash, EntryForm form)
{
    const std::string_view rest = bytes.substr(bytes.size() - bytes.size() % trackRecordSize);
    return Mix(recordsHash ^ TextChecksum(rest, form) ^ bytes.size());
}

// The check over an entry's text (less the state byte, which changes in
// place) and its record bytes, region by region.
std::uint64_t EntryCheck(std::string_view text, const std::vector<JournalRegion>& regions,
                         const std::vector<SideHashes>& hashes, EntryForm form)
{
    std::uint64_t check = TextChecksum(text, form);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        check = Mix(check ^ SideCheck(regions[i].oldBytes, hashes[i].oldRecords, form));
        check = Mix(check ^ SideCheck(regions[i].newBytes, hashes[i].newRecords, form));
    }
    return check;
}

// Nothing left for recovery to do with an edit in this state.
bool Settled(JournalState state)
{
    return state == JournalState::Done || state == JournalState::Undone || state == JournalState::Void;
}

bool IsKnownState(char state)
{
    return std::string_view("PCDuUrX").find(state) != std::string_view::npos;
}

// Writes the entry's text line by line, numbers as the reader reads them:
// in hexadecimal, which takes a shift a digit where decimal takes a division.
class TextWriter {
public:
    explicit TextWriter(std::string& text) : text(text) {}

    // The line is laid out in place and added at once. Every number in an
    // entry is a count, a place or a hash: none is below zero.
    template <typename... Values>
    void Numbers(std::string_view keyword, Values... numbers)
    {
        static_assert((std::is_integral_v<Values> && ...));
        char line[16 + sizeof...(Values) * 24];
        char* end = std::copy(keyword.begin(), keyword.begin() + std::min<std::size_t>(keyword.size(), 16), line);
        ((end = Number(end, static_cast<std::uint64_t>(numbers))), ...);
        *end++ = '\n';
        text.append(line, end);
    }

    // Text of one line: a line break in it would end the line early.
    void Line(std::string_view keyword, std::string_view value)
    {
        text += keyword;
        text += ' ';
        const std::size_t start = text.size();
        text += value;
        std::replace_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                        [](char c) { return c == '\n' || c == '\r'; }, ' ');
        text += '\n';
    }

private:
    // A space and the number's digits, without leading zeros.
    static char* Number(char* at, std::uint64_t number)
    {
        *at++ = ' ';
        const int digits = number == 0 ? 1 : (67 - std::countl_zero(number)) / 4;
        for (int place = digits - 1; place >= 0; --place, number >>= 4) {
            at[place] = "0123456789abcdef"[number & 15];
        }
        return at + digits;
    }

    std::string& text;
};

void FormatText(const JournalEntry& entry, std::string& text)
{
    text.clear();
    text.reserve(160 + entry.regions.size() * 112);
    text += magic;
    text += static_cast<char>(entry.state);
    text += '\n';
    TextWriter lines(text);
    lines.Numbers("sequence", entry.sequence, entry.after);
    lines.Numbers("capacity", entry.oldCapacity, entry.newCapacity);
    lines.Line("what", entry.description);
    lines.Numbers("regions", entry.regions.size());
    for (const JournalRegion& region : entry.regions) {
        lines.Numbers("region", region.track, region.existed ? 1 : 0, region.first, region.oldRecords,
                      region.newRecords, region.oldFileHash, region.newFileHash, region.oldBytes.size(),
                      region.newBytes.size());
    }
}

// Into bytes whose hashes are the entry's, the parts pointing into its text.
void FormatEntry(const JournalEntry& entry, JournalEntryBytes& bytes)
{
    FormatText(entry, bytes.text);
    const std::string_view checked = std::string_view(bytes.text).substr(magic.size() + 1);
    TextWriter(bytes.text).Numbers("check", EntryCheck(checked, entry.regions, bytes.hashes, EntryForm::Current));
    bytes.text += endOfText;
    bytes.parts.clear();
    bytes.parts.push_back(bytes.text);
    std::size_t size = bytes.text.size();
    for (const JournalRegion& region : entry.regions) {
        bytes.parts.push_back(region.oldBytes);
        bytes.parts.push_back(region.newBytes);
        size += region.oldBytes.size() + region.newBytes.size();
    }
    bytes.padding = (size + slotStep - 1) / slotStep * slotStep - size;
    bytes.size = size + bytes.padding;
}

// Writes the entry with as few calls as the system allows.
int WriteEntryAt(int fd, const JournalEntryBytes& bytes, off_t offset)
{
    static const std::string newlines(slotStep, '\n');
    std::vector<std::string_view> parts = bytes.parts;
    parts.push_back(std::string_view(newlines).substr(0, bytes.padding));
    return WritePartsAt(fd, parts, offset);
}

// Reads the text part of an entry line by line; any surprise makes the
// whole slot unreadable, and an unreadable slot is a free one.
class EntryText {
public:
    EntryText(std::string_view text, EntryForm form) : rest(text), base(form == EntryForm::Current ? 16 : 10) {}

    bool Line(std::string_view keyword, std::string_view& value)
    {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (line.substr(0, keyword.size()) != keyword || line.size() <= keyword.size() ||
            line[keyword.size()] != ' ') {
            return false;
        }
        value = line.substr(keyword.size() + 1);
        return true;
    }

    template <typename... Values>
    bool Numbers(std::string_view keyword, Values&... numbers)
    {
        std::string_view value;
        if (!Line(keyword, value)) {
            return false;
        }
        const char* position = value.data();
        const char* const end = value.data() + value.size();
        bool ok = true;
        auto next = [&](auto& number) {
            if (!ok) {
                return;
            }
            if (position != value.data()) {
                if (position == end || *position != ' ') {
                    ok = false;
                    return;
                }
                ++position;
            }
            const auto [stop, error] = std::from_chars(position, end, number, base);
            ok = error == std::errc() && number >= 0;
            position = stop;
        };
        (next(numbers), ...);
        return ok && position == end;
    }

private:
    std::string_view rest;
    int base;
};

// The form of the entry that begins the bytes, if they begin one.
std::optional<EntryForm> FormOf(std::string_view bytes)
{
    if (bytes.size() < magic.size() + 2 || !IsKnownState(bytes[magic.size()]) || bytes[magic.size() + 1] != '\n') {
        return std::nullopt;
    }
    const std::string_view first = bytes.substr(0, magic.size());
    if (first == magic) {
        return EntryForm::Current;
    }
    if (first == formerMagic) {
        return EntryForm::Former;
    }
    return std::nullopt;
}

struct RegionSizes {
    std::size_t oldLength = 0;
    std::size_t newLength = 0;
};

// The entry in bytes, or nothing when they are not a whole entry. With
// withBytes false the record bytes are left unread.
std::optional<JournalEntry> ParseEntry(std::string_view bytes, std::size_t fileSize, bool withBytes)
{
    const std::optional<EntryForm> form = FormOf(bytes);
    if (!form) {
        return std::nullopt;
    }
    const auto textEnd = bytes.find("\nend\n");
    if (textEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t payloadStart = textEnd + 5;
    JournalEntry entry;
    entry.state = static_cast<JournalState>(bytes[magic.size()]);
    EntryText text(bytes.substr(magic.size() + 2, payloadStart - magic.size() - 2), *form);
    std::string_view description;
    std::size_t regionCount = 0;
    if (!text.Numbers("sequence", entry.sequence, entry.after) ||
        !text.Numbers("capacity", entry.oldCapacity, entry.newCapacity) ||
        !text.Line("what", description) || !text.Numbers("regions", regionCount) ||
        regionCount > 1024) {
        return std::nullopt;
    }
    entry.description = std::string(description);
    std::vector<RegionSizes> sizes(regionCount);
    std::size_t payload = 0;
    for (std::size_t i = 0; i < regionCount; ++i) {
        JournalRegion region;
        int existed = 0;
        if (!text.Numbers("region", region.track, existed, region.first, region.oldRecords,
                          region.newRecords, region.oldFileHash, region.newFileHash,
                          sizes[i].oldLength, sizes[i].newLength) ||
            existed > 1 || region.track < 1 || region.first < 1) {
            return std::nullopt;
        }
        region.existed = existed == 1;
        payload += sizes[i].oldLength + sizes[i].newLength;
        entry.regions.push_back(std::move(region));
    }
    std::uint64_t check = 0;
    if (!text.Numbers("check", check) || payloadStart + payload > fileSize) {
        return std::nullopt;  // cut short while it was written
    }
    if (withBytes) {
        if (bytes.size() < payloadStart + payload) {
            return std::nullopt;
        }
        std::size_t at = payloadStart;
        for (std::size_t i = 0; i < regionCount; ++i) {
            entry.regions[i].oldBytes = std::string(bytes.substr(at, sizes[i].oldLength));
            at += sizes[i].oldLength;
            entry.regions[i].newBytes = std::string(bytes.substr(at, sizes[i].newLength));
            at += sizes[i].newLength;
        }
        const std::size_t checkLine = bytes.rfind("\ncheck ", textEnd) + 1;
        const std::string_view checked = bytes.substr(magic.size() + 1, checkLine - magic.size() - 1);
        std::vector<SideHashes> hashes;
        HashSides(entry.regions, hashes);
        if (EntryCheck(checked, entry.regions, hashes, *form) != check) {
            return std::nullopt;  // half old, half new: never finished
        }
    }
    return entry;
}

// The entry in the bytes of the file at path from offset on, at most limit
// of them: a slot file's whole length, or one block of the shared file.
std::optional<JournalEntry> ReadEntry(const std::filesystem::path& path, off_t offset, std::size_t limit,
                                      bool withBytes)
{
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd.Ok() || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < offset) {
        return std::nullopt;
    }
    const std::size_t extent = std::min(static_cast<std::size_t>(status.st_size - offset), limit);
    std::string bytes;
    if (ReadAt(fd.Get(), bytes, withBytes ? extent : std::min(extent, largestText), offset) != 0) {
        return std::nullopt;
    }
    return ParseEntry(bytes, extent, withBytes);
}

const std::string& SideBytes(const JournalRegion& region, JournalSide side)
{
    return side == JournalSide::Old ? region.oldBytes : region.newBytes;
}

int SideRecords(const JournalRegion& region, JournalSide side)
{
    return side == JournalSide::Old ? region.oldRecords : region.newRecords;
}

// Whether regions[at] is the first region of its track: a walk over the
// tracks of an entry takes each at its first region.
bool FirstOfItsTrack(const std::vector<JournalRegion>& regions, std::size_t at)
{
    return std::none_of(regions.begin(), regions.begin() + static_cast<std::ptrdiff_t>(at),
                        [&](const JournalRegion& region) { return region.track == regions[at].track; });
}

bool Contains(const std::vector<int>& tracks, int track)
{
    return std::find(tracks.begin(), tracks.end(), track) != tracks.end();
}

// Where the unbroken end of a chain of edits of one track begins: an edit
// that does not start from what the one before it left follows a change
// made between two sessions, or an edit of the track whose entry was since
// written over (which synced the track first). Either way the track held on
// disk what the edits before it left.
std::size_t UnbrokenFrom(const std::vector<const JournalEntry*>& chain, int track)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (TrackRegions::Of(*chain[i], track).Front().oldFileHash !=
            TrackRegions::Of(*chain[i - 1], track).Back().newFileHash) {
            start = i;
        }
    }
    return start;
}

// What a track file holds once the new sides of edits, oldest first, are
// written over bytes as Apply writes them. Whatever mix of those writes
// bytes held before, the result is the same.
void WriteNewSides(std::string& bytes, const std::vector<JournalEntry>& edits, int track)
{
    for (const JournalEntry& edit : edits) {
        const TrackRegions regions = TrackRegions::Of(edit, track);
        (void)regions.WriteInOrder(JournalSide::New, [&](const JournalRegion& region) {
            const auto offset = static_cast<std::size_t>(region.first - 1) * trackRecordSize;
            if (bytes.size() < offset) {
                bytes.resize(offset, ' ');
            }
            bytes.replace(offset, region.newBytes.size(), region.newBytes);
            return 0;
        });
        bytes.resize(static_cast<std::size_t>(regions.Front().newRecords) * trackRecordSize, ' ');
    }
}

}  // namespace

std::vector<int> JournalEntry::Tracks() const
{
    std::vector<int> tracks;
    for (const JournalRegion& region : regions) {
        if (std::find(tracks.begin(), tracks.end(), region.track) == tracks.end()) {
            tracks.push_back(region.track);
        }
    }
    return tracks;
}

EditJournal::EditJournal(PiecePaths paths)
    : paths(std::move(paths)),
      folder(this->paths.PieceDirectory() / folderName),
      sharedBlocks(folder / sharedBlocksName)
{
}

EditJournal::~EditJournal() = default;
EditJournal::EditJournal(EditJournal&&) noexcept = default;
EditJournal& EditJournal::operator=(EditJournal&&) noexcept = default;

std::uint64_t EditJournal::TrackHash(int track) const
{
    if (const auto known = trackHashes.find(track); known != trackHashes.end()) {
        return known->second;
    }
    const auto hash = FileHash(paths.TrackFile(track));
    // An unreadable file gives a hash no file has: Undo then refuses.
    const std::uint64_t value = hash ? hash->first : ~0ULL;
    trackHashes[track] = value;
    return value;
}

const std::filesystem::path& EditJournal::Folder() const { return folder; }

std::filesystem::path EditJournal::SlotPath(int slot) const
{
    return Folder() / ("edit" + std::to_string(slot));
}

std::filesystem::path EditJournal::PathOf(const JournalEntry& entry) const
{
    return entry.shared ? sharedBlocks : SlotPath(entry.slot);
}

off_t EditJournal::OffsetOf(const JournalEntry& entry)
{
    return entry.shared ? static_cast<off_t>(entry.slot) * static_cast<off_t>(slotStep) : 0;
}

std::optional<JournalEntry> EditJournal::ReadSlotEntry(int slot, bool shared, bool withBytes) const
{
    JournalEntry place;
    place.slot = slot;
    place.shared = shared;
    auto entry = ReadEntry(PathOf(place), OffsetOf(place), shared ? slotStep : std::string::npos, withBytes);
    if (entry) {
        entry->slot = slot;
        entry->shared = shared;
    }
    return entry;
}

void EditJournal::Load()
{
    entries.clear();
    unmarkedBlocks.reset();
    unmarkedSlots.reset();
    trackHashes.clear();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (auto own = ReadSlotEntry(slot, false, false)) {
            entries.push_back(std::move(*own));
        }
    }
    LoadBlocks();
    std::sort(entries.begin(), entries.end(),
              [](const JournalEntry& a, const JournalEntry& b) { return a.sequence < b.sequence; });
    IndexPlaces();
    settledBeforeHistory = true;
    undoneKept = true;
    lastBlock = -1;
    for (const JournalEntry& entry : entries) {
        if (entry.shared) {
            lastBlock = entry.slot;
        }
    }
    ForgetGivenUpEdits();
}

void EditJournal::LoadBlocks()
{
    // The whole file in one read: a block read on its own costs an open.
    const Descriptor fd(open(sharedBlocks.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    std::string bytes;
    if (!fd.Ok() || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        ReadAt(fd.Get(), bytes, static_cast<std::size_t>(blockCount) * slotStep, 0) != 0) {
        return;
    }
    for (int block = 0; static_cast<std::size_t>(block) * slotStep < bytes.size(); ++block) {
        const std::string_view own = std::string_view(bytes).substr(static_cast<std::size_t>(block) * slotStep, slotStep);
        if (auto entry = ParseEntry(own, own.size(), false)) {
            entry->slot = block;
            entry->shared = true;
            entries.push_back(std::move(*entry));
        }
    }
}

bool EditJournal::InHistory(const JournalEntry& entry) const
{
    return !entries.empty() && entry.sequence + historyLength > entries.back().sequence;
}

bool EditJournal::HoldsHistory(bool shared, int slot) const
{
    const JournalEntry* held = EntryAt(shared, slot);
    return held != nullptr && InHistory(*held) && held->state != JournalState::Void;
}

std::uint64_t& EditJournal::HolderOf(bool shared, int slot)
{
    const auto place = static_cast<std::size_t>(slot);
    return shared ? blockHolders.at(place) : slotHolders.at(place);
}

std::uint64_t EditJournal::HolderOf(bool shared, int slot) const
{
    return const_cast<EditJournal&>(*this).HolderOf(shared, slot);
}

std::size_t EditJournal::IndexOf(std::uint64_t sequence) const
{
    // The entries are in sequence order: Load sorts them and a new one comes
    // last. Mostly the numbers run without a gap from the front or back.
    if (entries.empty() || sequence < entries.front().sequence || sequence > entries.back().sequence) {
        return entries.size();
    }
    if (const std::uint64_t fromFront = sequence - entries.front().sequence;
        fromFront < entries.size() && entries[fromFront].sequence == sequence) {
        return fromFront;
    }
    if (const std::uint64_t fromBack = entries.back().sequence - sequence;
        fromBack < entries.size() && entries[entries.size() - 1 - fromBack].sequence == sequence) {
        return entries.size() - 1 - fromBack;
    }
    const auto found = std::lower_bound(entries.begin(), entries.end(), sequence,
                                        [](const JournalEntry& entry, std::uint64_t s) { return entry.sequence < s; });
    return found != entries.end() && found->sequence == sequence ? static_cast<std::size_t>(found - entries.begin())
                                                                  : entries.size();
}

std::size_t EditJournal::IndexAt(bool shared, int slot) const
{
    const std::uint64_t sequence = HolderOf(shared, slot);
    return sequence != 0 ? IndexOf(sequence) : entries.size();
}

const JournalEntry* EditJournal::EntryAt(bool shared, int slot) const
{
    const std::size_t index = IndexAt(shared, slot);
    return index < entries.size() ? &entries[index] : nullptr;
}

void EditJournal::IndexPlaces()
{
    blockHolders.fill(0);
    slotHolders.fill(0);
    for (const JournalEntry& entry : entries) {
        HolderOf(entry.shared, entry.slot) = entry.sequence;
    }
}

void EditJournal::Forget(std::size_t index)
{
    const JournalEntry& entry = entries[index];
    HolderOf(entry.shared, entry.slot) = 0;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void EditJournal::ForgetSettledBeforeHistory()
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                  [&](const JournalEntry& old) { return !InHistory(old) && Settled(old.state); }),
                   entries.end());
    IndexPlaces();
}

void EditJournal::ForgetGivenUpEdits()
{
    // A new edit voids the undone ones before it is written, without a
    // sync of its own: the new entry tells which ones it gave up.
    for (JournalEntry& undone : entries) {
        if (undone.state != JournalState::Undone) {
            continue;
        }
        const bool givenUp = std::any_of(entries.begin(), entries.end(), [&](const JournalEntry& later) {
            return later.sequence > undone.sequence && later.after < undone.sequence;
        });
        if (givenUp) {
            undone.state = JournalState::Void;
        }
    }
}

const JournalEntry* EditJournal::LastDone() const
{
    for (auto entry = entries.rbegin(); entry != entries.rend() && InHistory(*entry); ++entry) {
        if (entry->state == JournalState::Done || entry->state == JournalState::Committed) {
            return &*entry;
        }
    }
    return nullptr;
}

const JournalEntry* EditJournal::NextUndone() const
{
    // Undone entries are always newer than the done ones: a new edit voids them.
    for (const JournalEntry& entry : entries) {
        if (entry.state == JournalState::Undone && InHistory(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

int EditJournal::ChooseSlot() const
{
    for (int slot = 0; slot < slotCount; ++slot) {
        const JournalEntry* held = EntryAt(false, slot);
        if (held == nullptr || held->state == JournalState::Void) {
            return slot;
        }
    }
    // Every slot file holds an edit: the oldest goes, which has left the
    // history, or does with this edit.
    const auto oldest = std::find_if(entries.begin(), entries.end(), [](const JournalEntry& entry) {
        return !entry.shared && entry.state != JournalState::Void;
    });
    return oldest != entries.end() ? oldest->slot : 0;
}

int EditJournal::ChooseBlock() const
{
    // The block after the last one written, so that the block reused is the
    // one written longest ago; one still in the history (a journal written
    // in another order) is passed over.
    for (int step = 1; step <= blockCount; ++step) {
        const int block = (lastBlock + step) % blockCount;
        if (!HoldsHistory(true, block)) {
            return block;
        }
    }
    return (lastBlock + 1) % blockCount;
}

void EditJournal::Store(const JournalEntry& entry)
{
    // The bytes stay on disk; Undo reads them back when it needs them.
    JournalEntry kept{.slot = entry.slot, .shared = entry.shared, .sequence = entry.sequence,
                      .after = entry.after, .state = entry.state, .description = entry.description,
                      .oldCapacity = entry.oldCapacity, .newCapacity = entry.newCapacity, .regions = {}};
    for (const JournalRegion& region : entry.regions) {
        kept.regions.push_back({.track = region.track, .existed = region.existed, .first = region.first,
                                .oldRecords = region.oldRecords, .newRecords = region.newRecords,
                                .oldFileHash = region.oldFileHash, .newFileHash = region.newFileHash,
                                .oldBytes = {}, .newBytes = {}});
    }
    if (const std::size_t taken = IndexAt(kept.shared, kept.slot); taken < entries.size()) {
        Forget(taken);
    }
    HolderOf(kept.shared, kept.slot) = kept.sequence;
    entries.push_back(std::move(kept));
    // What has left the history is kept only while recovery may need it:
    // mostly the one edit this one pushed out is to be looked at.
    if (settledBeforeHistory) {
        ForgetSettledBeforeHistory();
        settledBeforeHistory = false;
    } else if (entries.back().sequence > historyLength) {
        const std::size_t left = IndexOf(entries.back().sequence - historyLength);
        if (left < entries.size() && Settled(entries[left].state)) {
            Forget(left);
        }
    }
}

void EditJournal::ForgetMarksAt(bool shared, int slot)
{
    if (shared) {
        unmarkedBlocks.reset(static_cast<std::size_t>(slot));
    } else {
        unmarkedSlots.reset(static_cast<std::size_t>(slot));
    }
}

FileWriteResult EditJournal::Begin(JournalEntry& entry)
{
    // Recovery rolls the committed edits of a track forward from the last
    // edit of it in another form: what they wrote must be on disk first.
    if (auto durable = MakeTracksDurable(entry.Tracks()); !durable.Ok()) {
        return durable;
    }
    return Write(entry, JournalState::Pending);
}

FileWriteResult EditJournal::WriteAhead(JournalEntry& entry) { return Write(entry, JournalState::Committed); }

FileWriteResult EditJournal::MakeFolder()
{
    std::error_code error;
    if (std::filesystem::create_directory(Folder(), error)) {
        if (const int synced = SyncDirectory(paths.PieceDirectory()); synced != 0) {
            return Failure(Folder(), synced);
        }
    } else if (error) {
        return Failure(Folder(), error.value());
    }
    folderMade = true;
    return Written();
}

FileWriteResult EditJournal::Write(JournalEntry& entry, JournalState state)
{
    // A new edit ends what could be redone. Marked unsynced: should the
    // marks not reach the disk, the new entry says which edits it gave up.
    const JournalEntry* inEffect = LastDone();
    entry.after = inEffect != nullptr ? inEffect->sequence : 0;
    if (undoneKept) {
        for (JournalEntry& undone : entries) {
            if (undone.state == JournalState::Undone) {
                if (auto voided = SetState(undone, JournalState::Void, false); !voided.Ok()) {
                    return voided;
                }
            }
        }
        undoneKept = false;
    }
    if (!entryBytes) {
        entryBytes = std::make_unique<JournalEntryBytes>();
    }
    JournalEntryBytes& bytes = *entryBytes;
    HashSides(entry.regions, bytes.hashes);
    const std::vector<SideHashes>& hashes = bytes.hashes;
    // Each track's file hash before and after each of its regions, from the
    // first region of the track on.
    std::vector<JournalRegion>& regions = entry.regions;
    for (std::size_t first = 0; first < regions.size(); ++first) {
        if (!FirstOfItsTrack(regions, first)) {
            continue;
        }
        const int track = regions[first].track;
        std::uint64_t hash = regions[first].existed ? TrackHash(track) : 0;
        for (std::size_t i = first; i < regions.size(); ++i) {
            if (regions[i].track == track) {
                regions[i].oldFileHash = hash;
                hash += hashes[i].newRecords - hashes[i].oldRecords;
            }
        }
        for (std::size_t i = first; i < regions.size(); ++i) {
            if (regions[i].track == track) {
                regions[i].newFileHash = hash;
            }
        }
    }
    entry.sequence = entries.empty() ? 1 : entries.back().sequence + 1;
    entry.state = state;
    FormatEntry(entry, bytes);
    entry.shared = state == JournalState::Committed && bytes.size == slotStep;
    entry.slot = entry.shared ? ChooseBlock() : ChooseSlot();
    // Its bytes may be the only copy of what its tracks hold.
    if (const JournalEntry* overwritten = EntryAt(entry.shared, entry.slot);
        overwritten != nullptr && overwritten->state == JournalState::Committed) {
        if (auto durable = MakeTracksDurable(overwritten->Tracks()); !durable.Ok()) {
            return durable;
        }
    }
    ForgetMarksAt(entry.shared, entry.slot);

    FileWriteResult written = entry.shared ? WriteBlock(entry, bytes) : WriteSlotFile(entry, bytes);
    if (written.Ok()) {
        if (entry.shared) {
            lastBlock = entry.slot;
        }
        Store(entry);
    }
    return written;
}

FileWriteResult EditJournal::WriteBlock(const JournalEntry& entry, const JournalEntryBytes& bytes)
{
    if (!sharedFile.StillLinked()) {
        if (auto opened = OpenSharedFile(); !opened.Ok()) {
            return opened;
        }
    }
    if (const int error = sharedFile.WriteBlock(OffsetOf(entry), bytes.parts, '\n'); error != 0) {
        sharedFile.Close();  // the next edit opens the file afresh
        return Failure(sharedBlocks, error);
    }
    return Written();
}

FileWriteResult EditJournal::OpenSharedFile()
{
    // Kept open from one edit to the next: opening it by name each time cost
    // an accept more than the write. One removed since (with its folder) is
    // made again, laid out whole at once: a sync that lengthens the file
    // writes its inode and block map too, and the blocks are taken in turn.
    int error = sharedFile.Open(sharedBlocks);
    if (error == ENOENT) {
        if (auto made = MakeFolder(); !made.Ok()) {
            return made;
        }
        static const std::string freeBlocks(static_cast<std::size_t>(blockCount) * slotStep, '\n');
        const Descriptor fd(open(sharedBlocks.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        error = fd.Ok() ? WriteAt(fd.Get(), freeBlocks, 0) : errno;
        if (error == 0 && fdatasync(fd.Get()) != 0) {
            error = errno;
        }
        if (error == 0) {
            error = SyncDirectory(Folder());
        }
        if (error == 0) {
            error = sharedFile.Open(sharedBlocks);
        }
    }
    return error == 0 ? Written() : Failure(sharedBlocks, error);
}

FileWriteResult EditJournal::WriteSlotFile(const JournalEntry& entry, const JournalEntryBytes& bytes)
{
    const std::filesystem::path path = SlotPath(entry.slot);
    if (!folderMade) {
        if (auto made = MakeFolder(); !made.Ok()) {
            return made;
        }
    }
    Descriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.Ok() && errno == ENOENT) {
        // The folder was removed since this journal made it.
        if (auto made = MakeFolder(); !made.Ok()) {
            return made;
        }
        fd.Reset(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }
    struct stat status {};
    if (!fd.Ok() || fstat(fd.Get(), &status) != 0) {
        return Failure(path, errno);
    }
    if (const int written = WriteEntryAt(fd.Get(), bytes, 0); written != 0) {
        return Failure(path, written);
    }
    const std::size_t size = bytes.size;
    const bool longerBefore = static_cast<std::size_t>(status.st_size) > size;
    if ((longerBefore && ftruncate(fd.Get(), static_cast<off_t>(size)) != 0) ||
        fdatasync(fd.Get()) != 0) {
        return Failure(path, errno);
    }
    // A slot file made just now lasts only once its folder is synced.
    if (status.st_size == 0) {
        if (const int synced = SyncDirectory(Folder()); synced != 0) {
            return Failure(Folder(), synced);
        }
    }
    return Written();
}

FileWriteResult EditJournal::SetState(JournalEntry& entry, JournalState state, bool sync)
{
    if (state == JournalState::Undoing || state == JournalState::Redoing) {
        // As before an edit begun Pending: see Begin.
        if (auto durable = MakeTracksDurable(entry.Tracks()); !durable.Ok()) {
            return durable;
        }
    }
    const std::filesystem::path path = PathOf(entry);
    const Descriptor fd(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.Ok()) {
        return Failure(path, errno);
    }
    const char byte = static_cast<char>(state);
    if (const int written = WriteAt(fd.Get(), std::string_view(&byte, 1), OffsetOf(entry) + stateOffset);
        written != 0) {
        return Failure(path, written);
    }
    if (sync && fdatasync(fd.Get()) != 0) {
        return Failure(path, errno);
    }
    entry.state = state;
    if (const std::size_t kept = IndexAt(entry.shared, entry.slot); kept < entries.size()) {
        entries[kept].state = state;
    }
    settledBeforeHistory = settledBeforeHistory || Settled(state);
    undoneKept = undoneKept || state == JournalState::Undone;
    ForgetMarksAt(entry.shared, entry.slot);
    return Written();
}

FileWriteResult EditJournal::Apply(const JournalEntry& entry, JournalSide side, TrackSync sync,
                                   std::span<const std::pair<int, TrackFile*>> open) const
{
    bool directoryChanged = false;
    for (std::size_t first = 0; first < entry.regions.size(); ++first) {
        if (!FirstOfItsTrack(entry.regions, first)) {
            continue;
        }
        const TrackRegions regions(entry, first);
        const int track = regions.Track();
        const bool existed = regions.Front().existed;
        if (side == JournalSide::Old && !existed) {
            // The edit made this file: taking it back removes it.
            const std::filesystem::path path = paths.TrackFile(track);
            if (unlink(path.c_str()) != 0 && errno != ENOENT) {
                return Failure(path, errno);
            }
            trackHashes.erase(track);
            directoryChanged = true;
            continue;
        }
        const auto handle =
            std::find_if(open.begin(), open.end(), [track](const auto& held) { return held.first == track; });
        FileWriteResult written = handle != open.end() ? WriteThrough(*handle->second, regions, side, sync)
                                                       : WriteByName(track, regions, side, sync);
        if (!written.Ok()) {
            trackHashes.erase(track);
            return written;
        }
        directoryChanged = directoryChanged || !existed;
        trackHashes[track] = side == JournalSide::Old ? regions.Front().oldFileHash : regions.Back().newFileHash;
    }
    if (directoryChanged && sync == TrackSync::Now) {
        if (const int synced = SyncDirectory(paths.PieceDirectory()); synced != 0) {
            return Failure(paths.PieceDirectory(), synced);
        }
    }
    return Written();
}

FileWriteResult EditJournal::WriteByName(int track, const TrackRegions& regions, JournalSide side,
                                         TrackSync sync) const
{
    const std::filesystem::path path = paths.TrackFile(track);
    const Descriptor fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.Ok()) {
        return Failure(path, errno);
    }
    const int error = regions.WriteInOrder(side, [&](const JournalRegion& region) {
        const off_t offset = static_cast<off_t>(region.first - 1) * trackRecordSize;
        return WriteAt(fd.Get(), SideBytes(region, side), offset);
    });
    if (error != 0) {
        return Failure(path, error);
    }
    const off_t length = static_cast<off_t>(SideRecords(regions.Front(), side)) * trackRecordSize;
    // lseek, not fstat: see TrackFile::Refresh.
    const bool cut = lseek(fd.Get(), 0, SEEK_END) != length;
    if ((cut && ftruncate(fd.Get(), length) != 0) || (sync == TrackSync::Now && fdatasync(fd.Get()) != 0)) {
        return Failure(path, errno);
    }
    return Written();
}

FileWriteResult EditJournal::WriteThrough(TrackFile& file, const TrackRegions& regions, JournalSide side,
                                          TrackSync sync) const
{
    TrackFileResult result;
    (void)regions.WriteInOrder(side, [&](const JournalRegion& region) {
        result = file.WriteRecordBytes(region.first, SideBytes(region, side));
        return result.Ok() ? 0 : -1;
    });
    if (result.Ok()) {
        result = file.SetRecordCount(SideRecords(regions.Front(), side));
    }
    if (result.Ok() && sync == TrackSync::Now) {
        result = file.Sync();
    }
    if (!result.Ok()) {
        return {result.file, result.errorNumber, result.reason, result.kind == TrackFileResult::Kind::ReadOnly};
    }
    return Written();
}

std::optional<int> EditJournal::FirstTrackNotHolding(const JournalEntry& entry, JournalSide side) const
{
    for (std::size_t first = 0; first < entry.regions.size(); ++first) {
        if (!FirstOfItsTrack(entry.regions, first)) {
            continue;
        }
        const TrackRegions regions(entry, first);
        const int track = regions.Track();
        const auto hash = FileHash(paths.TrackFile(track));
        if (!hash) {
            return track;
        }
        if (side == JournalSide::Old && !regions.Front().existed) {
            if (hash->second != -1) {
                return track;  // a file the edit made is still there
            }
            continue;
        }
        const std::uint64_t expected = side == JournalSide::Old ? regions.Front().oldFileHash : regions.Back().newFileHash;
        if (hash->second != SideRecords(regions.Front(), side) || hash->first != expected) {
            return track;
        }
        trackHashes[track] = hash->first;
    }
    return std::nullopt;
}

FileWriteResult EditJournal::MakeTracksDurable()
{
    std::vector<int> tracks;
    for (const JournalEntry& entry : entries) {
        if (entry.state == JournalState::Committed) {
            for (const int track : entry.Tracks()) {
                tracks.push_back(track);
            }
        }
    }
    if (auto synced = MakeTracksDurable(tracks); !synced.Ok()) {
        return synced;
    }
    WriteDoneMarks();
    return Written();
}

FileWriteResult EditJournal::MakeTracksDurable(const std::vector<int>& tracks)
{
    std::vector<int> synced;
    for (const JournalEntry& entry : entries) {
        if (entry.state != JournalState::Committed) {
            continue;
        }
        for (const JournalRegion& region : entry.regions) {
            if (Contains(tracks, region.track) && !Contains(synced, region.track)) {
                if (auto result = SyncTrack(paths.TrackFile(region.track)); !result.Ok()) {
                    return result;
                }
                synced.push_back(region.track);
            }
        }
    }
    std::vector<JournalEntry*> settled;
    bool madeFiles = false;
    for (JournalEntry& entry : entries) {
        if (entry.state == JournalState::Committed &&
            std::all_of(entry.regions.begin(), entry.regions.end(),
                        [&](const JournalRegion& region) { return Contains(synced, region.track); })) {
            settled.push_back(&entry);
            madeFiles = madeFiles || std::any_of(entry.regions.begin(), entry.regions.end(),
                                                 [](const JournalRegion& region) { return !region.existed; });
        }
    }
    if (madeFiles) {
        if (const int done = SyncDirectory(paths.PieceDirectory()); done != 0) {
            return Failure(paths.PieceDirectory(), done);
        }
    }
    // Marked in memory only: a mark written now would be one more page for
    // the next edit's sync to write. Should the journal say Committed still
    // when the program stops, recovery finds the track holding the edit and
    // only syncs it again.
    for (JournalEntry* entry : settled) {
        entry->state = JournalState::Done;
        if (entry->shared) {
            unmarkedBlocks.set(static_cast<std::size_t>(entry->slot));
        } else {
            unmarkedSlots.set(static_cast<std::size_t>(entry->slot));
        }
    }
    settledBeforeHistory = settledBeforeHistory || !settled.empty();
    return Written();
}

void EditJournal::WriteDoneMarks()
{
    // Also of edits that have left the history since: recovery would
    // otherwise take them for unfinished. Most are blocks of the shared
    // file: one open for all of them. Unsynced: see MakeTracksDurable.
    const Descriptor fd(open(sharedBlocks.c_str(), O_WRONLY | O_CLOEXEC));
    const char done = static_cast<char>(JournalState::Done);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (unmarkedSlots.test(static_cast<std::size_t>(slot))) {
            const Descriptor own(open(SlotPath(slot).c_str(), O_WRONLY | O_CLOEXEC));
            if (own.Ok()) {
                (void)WriteAt(own.Get(), std::string_view(&done, 1), stateOffset);
            }
        }
    }
    for (int block = 0; block < blockCount && fd.Ok(); ++block) {
        if (unmarkedBlocks.test(static_cast<std::size_t>(block))) {
            const off_t offset = static_cast<off_t>(block) * static_cast<off_t>(slotStep);
            (void)WriteAt(fd.Get(), std::string_view(&done, 1), offset + stateOffset);
        }
    }
    unmarkedSlots.reset();
    unmarkedBlocks.reset();
}

JournalRecovery EditJournal::Recover()
{
    Load();
    JournalRecovery recovery;
    for (JournalEntry& header : entries) {
        const bool unfinished = header.state == JournalState::Pending ||
                                header.state == JournalState::Undoing ||
                                header.state == JournalState::Redoing ||
                                header.state == JournalState::Committed;
        if (!unfinished) {
            continue;
        }
        auto entry = ReadWhole(header);
        if (!entry) {
            if (header.state == JournalState::Committed) {
                // Cut short while it was written: its tracks were never touched.
                (void)SetState(header, JournalState::Void, false);
            }
            continue;
        }
        if (entry->state == JournalState::Committed) {
            continue;  // below, with the other committed edits of its tracks
        }
        if (entry->state == JournalState::Pending) {
            if (!FirstTrackNotHolding(*entry, JournalSide::New)) {
                (void)SetState(header, JournalState::Done, true);
                continue;
            }
            if (Apply(*entry, JournalSide::Old).Ok()) {
                (void)SetState(header, JournalState::Void, true);
                recovery.rolledBack = header;
            }
        } else if (entry->state == JournalState::Undoing) {
            if (Apply(*entry, JournalSide::Old).Ok()) {
                (void)SetState(header, JournalState::Undone, true);
            }
        } else if (Apply(*entry, JournalSide::New).Ok()) {
            (void)SetState(header, JournalState::Done, true);
        }
    }
    RollCommittedEditsForward(recovery);
    return recovery;
}

void EditJournal::RollCommittedEditsForward(JournalRecovery& recovery)
{
    // The committed edits of each track, oldest first, after its last edit
    // in another form: that one synced the track before it began, so what
    // the track held then is on disk.
    std::map<int, std::vector<const JournalEntry*>> chains;
    for (const JournalEntry& header : entries) {
        for (const int track : header.Tracks()) {
            if (header.state == JournalState::Committed) {
                chains[track].push_back(&header);
            } else if (header.state != JournalState::Void) {
                chains[track].clear();
            }
        }
    }
    std::vector<std::uint64_t> leftOut;
    std::vector<std::uint64_t> unwritten;
    for (auto& [track, chain] : chains) {
        chain.erase(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(UnbrokenFrom(chain, track)));
        if (chain.empty()) {
            continue;
        }
        std::vector<JournalEntry> edits;
        for (const JournalEntry* header : chain) {
            if (auto whole = ReadWhole(*header)) {
                edits.push_back(std::move(*whole));
            }
        }
        const TrackRewrite rewrite =
            edits.size() == chain.size() ? RewriteTrack(track, edits) : TrackRewrite{TrackRewrite::ChangedSince, {}};
        if (rewrite.outcome == TrackRewrite::Written) {
            continue;
        }
        for (const JournalEntry* header : chain) {
            (rewrite.outcome == TrackRewrite::ChangedSince ? leftOut : unwritten).push_back(header->sequence);
        }
        if (rewrite.outcome == TrackRewrite::ChangedSince) {
            recovery.leftAsFound.push_back({track, chain.back()->description});
        } else if (!recovery.writeFailure) {
            recovery.writeFailure = rewrite.failure;
        }
    }
    for (JournalEntry& header : entries) {
        const auto has = [&](const std::vector<std::uint64_t>& list) {
            return std::find(list.begin(), list.end(), header.sequence) != list.end();
        };
        if (header.state != JournalState::Committed || has(unwritten)) {
            continue;  // one that could not be written is tried again at the next Open
        }
        (void)SetState(header, has(leftOut) ? JournalState::Void : JournalState::Done, false);
    }
}

EditJournal::TrackRewrite EditJournal::RewriteTrack(int track, const std::vector<JournalEntry>& edits)
{
    const std::filesystem::path path = paths.TrackFile(track);
    std::string found;
    const FileReadResult read = ReadWholeFile(path, FileKind::TrackFile, found);
    const bool missing = read.errorNumber == ENOENT;
    if ((!read.Ok() && !missing) || (missing && TrackRegions::Of(edits.front(), track).Front().existed)) {
        return {TrackRewrite::ChangedSince, {}};
    }
    std::string bytes = found;
    WriteNewSides(bytes, edits, track);
    const std::uint64_t expected = TrackRegions::Of(edits.back(), track).Back().newFileHash;
    if (RecordsHash(bytes, 1) != expected) {
        return {TrackRewrite::ChangedSince, {}};
    }
    // What the system had not written out when it stopped, or all of it.
    FileWriteResult written = !missing && bytes == found ? SyncTrack(path) : ReplaceFile(path, bytes);
    if (!written.Ok()) {
        return {TrackRewrite::Failed, std::move(written)};
    }
    trackHashes[track] = expected;
    return {TrackRewrite::Written, {}};
}

std::optional<JournalEntry> EditJournal::ReadWhole(const JournalEntry& header) const
{
    return ReadSlotEntry(header.slot, header.shared, true);
}

}  // namespace sorvanta
