#include "storage/EditJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include "storage/OpenRegularFile.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

// The first line of every entry, followed by the state byte and a newline, so
// that a state change is one byte written in place.
constexpr std::string_view magic = "SORVANTA EDIT 1\n";
constexpr off_t stateOffset = static_cast<off_t>(magic.size());
// The text part of an entry ends here; the record bytes follow.
constexpr std::string_view endOfText = "end\n";
// More than any entry's text needs (16 tracks, one region each).
constexpr std::size_t largestText = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0) {
            close(fd);
        }
    }
    int Get() const { return fd; }
    bool Ok() const { return fd >= 0; }

private:
    int fd;
};

FileWriteResult Failure(const std::filesystem::path& file, int errorNumber)
{
    return {file.string(), errorNumber, {}};
}

FileWriteResult Written(const std::filesystem::path& file) { return {file.string(), 0, {}}; }

int WriteAt(int fd, std::string_view bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t now = pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (now < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(now);
    }
    return 0;
}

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

std::uint64_t RecordsHash(std::string_view bytes, int first)
{
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at + trackRecordSize <= bytes.size(); at += trackRecordSize) {
        std::uint64_t fingerprint = 0xCBF29CE484222325ULL;
        for (std::size_t i = at; i < at + trackRecordSize; ++i) {
            fingerprint = (fingerprint ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ULL;
        }
        const auto position = static_cast<std::uint64_t>(first) + at / trackRecordSize;
        sum += Mix(fingerprint ^ Mix(position));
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

std::uint64_t Checksum(std::string_view text, std::string_view payload)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (std::string_view part : {text, payload}) {
        for (const char byte : part) {
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
        }
    }
    return hash;
}

// Entries are written over the slot's old one without changing its length
// where they can, so syncing them stays a data write: lengths come in steps.
constexpr std::size_t slotStep = 4096;

bool IsKnownState(char state)
{
    return std::string_view("PDuUrX").find(state) != std::string_view::npos;
}

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

std::string FormatText(const JournalEntry& entry)
{
    std::string text(magic);
    text += static_cast<char>(entry.state);
    text += '\n';
    text += "sequence " + std::to_string(entry.sequence) + '\n';
    text += "capacity " + std::to_string(entry.oldCapacity) + ' ' + std::to_string(entry.newCapacity) + '\n';
    text += "what " + OneLine(entry.description) + '\n';
    text += "regions " + std::to_string(entry.regions.size()) + '\n';
    for (const JournalRegion& region : entry.regions) {
        text += "region " + std::to_string(region.track) + ' ' + (region.existed ? "1" : "0") + ' ' +
                std::to_string(region.first) + ' ' + std::to_string(region.oldRecords) + ' ' +
                std::to_string(region.newRecords) + ' ' + std::to_string(region.oldFileHash) + ' ' +
                std::to_string(region.newFileHash) + ' ' + std::to_string(region.oldBytes.size()) + ' ' +
                std::to_string(region.newBytes.size()) + '\n';
    }
    return text;
}

// The text, a check over it (less the state byte, which changes in place)
// and the record bytes, padded to the slot's step.
std::string FormatEntry(const JournalEntry& entry)
{
    std::string text = FormatText(entry);
    std::string payload;
    for (const JournalRegion& region : entry.regions) {
        payload += region.oldBytes;
        payload += region.newBytes;
    }
    const std::string_view checked = std::string_view(text).substr(magic.size() + 1);
    std::string bytes = text + "check " + std::to_string(Checksum(checked, payload)) + '\n';
    bytes += endOfText;
    bytes += payload;
    bytes.resize((bytes.size() + slotStep - 1) / slotStep * slotStep, '\n');
    return bytes;
}

// Reads the text part of an entry line by line; any surprise makes the
// whole slot unreadable, and an unreadable slot is a free one.
class EntryText {
public:
    explicit EntryText(std::string_view text) : rest(text) {}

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
            const auto [stop, error] = std::from_chars(position, end, number);
            ok = error == std::errc() && number >= 0;
            position = stop;
        };
        (next(numbers), ...);
        return ok && position == end;
    }

private:
    std::string_view rest;
};

struct RegionSizes {
    std::size_t oldLength = 0;
    std::size_t newLength = 0;
};

// The entry in bytes, or nothing when they are not a whole entry. With
// withBytes false the record bytes are left unread.
std::optional<JournalEntry> ParseEntry(std::string_view bytes, std::size_t fileSize, bool withBytes)
{
    if (bytes.size() < magic.size() + 2 || bytes.substr(0, magic.size()) != magic ||
        !IsKnownState(bytes[magic.size()]) || bytes[magic.size() + 1] != '\n') {
        return std::nullopt;
    }
    const auto textEnd = bytes.find("\nend\n");
    if (textEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t payloadStart = textEnd + 5;
    JournalEntry entry;
    entry.state = static_cast<JournalState>(bytes[magic.size()]);
    EntryText text(bytes.substr(magic.size() + 2, payloadStart - magic.size() - 2));
    std::string_view description;
    std::size_t regionCount = 0;
    if (!text.Numbers("sequence", entry.sequence) ||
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
        const std::size_t checkLine = bytes.rfind("\ncheck ", textEnd) + 1;
        const std::string_view checked = bytes.substr(magic.size() + 1, checkLine - magic.size() - 1);
        if (bytes.size() < payloadStart + payload ||
            Checksum(checked, bytes.substr(payloadStart, payload)) != check) {
            return std::nullopt;  // half old, half new: never finished
        }
        std::size_t at = payloadStart;
        for (std::size_t i = 0; i < regionCount; ++i) {
            entry.regions[i].oldBytes = std::string(bytes.substr(at, sizes[i].oldLength));
            at += sizes[i].oldLength;
            entry.regions[i].newBytes = std::string(bytes.substr(at, sizes[i].newLength));
            at += sizes[i].newLength;
        }
    }
    return entry;
}

std::optional<JournalEntry> ReadSlot(const std::filesystem::path& path, bool withBytes)
{
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd.Ok() || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const auto fileSize = static_cast<std::size_t>(status.st_size);
    std::string bytes;
    if (ReadAt(fd.Get(), bytes, withBytes ? fileSize : std::min(fileSize, largestText), 0) != 0) {
        return std::nullopt;
    }
    return ParseEntry(bytes, fileSize, withBytes);
}

const std::string& SideBytes(const JournalRegion& region, JournalSide side)
{
    return side == JournalSide::Old ? region.oldBytes : region.newBytes;
}

int SideRecords(const JournalRegion& region, JournalSide side)
{
    return side == JournalSide::Old ? region.oldRecords : region.newRecords;
}

// The regions of each track, tracks in the order they first appear.
std::vector<std::pair<int, std::vector<const JournalRegion*>>> RegionsByTrack(const JournalEntry& entry)
{
    std::vector<std::pair<int, std::vector<const JournalRegion*>>> tracks;
    for (const JournalRegion& region : entry.regions) {
        auto found = std::find_if(tracks.begin(), tracks.end(),
                                  [&](const auto& track) { return track.first == region.track; });
        if (found == tracks.end()) {
            tracks.push_back({region.track, {}});
            found = tracks.end() - 1;
        }
        found->second.push_back(&region);
    }
    return tracks;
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

EditJournal::EditJournal(PiecePaths paths) : paths(std::move(paths)) {}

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

std::filesystem::path EditJournal::Folder() const { return paths.PieceDirectory() / folderName; }

std::filesystem::path EditJournal::SlotPath(int slot) const
{
    return Folder() / ("edit" + std::to_string(slot));
}

void EditJournal::Load()
{
    entries.clear();
    trackHashes.clear();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (auto entry = ReadSlot(SlotPath(slot), false)) {
            entry->slot = slot;
            entries.push_back(std::move(*entry));
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const JournalEntry& a, const JournalEntry& b) { return a.sequence < b.sequence; });
}

const JournalEntry* EditJournal::LastDone() const
{
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->state == JournalState::Done) {
            return &*entry;
        }
    }
    return nullptr;
}

const JournalEntry* EditJournal::NextUndone() const
{
    // Undone entries are always newer than the done ones: a new edit voids them.
    for (const JournalEntry& entry : entries) {
        if (entry.state == JournalState::Undone) {
            return &entry;
        }
    }
    return nullptr;
}

int EditJournal::ChooseSlot() const
{
    for (int slot = 0; slot < slotCount; ++slot) {
        const bool used = std::any_of(entries.begin(), entries.end(), [&](const JournalEntry& entry) {
            return entry.slot == slot && entry.state != JournalState::Void;
        });
        if (!used) {
            return slot;
        }
    }
    // Every slot holds an edit that can still be undone: the oldest goes.
    const auto oldest = std::find_if(entries.begin(), entries.end(), [](const JournalEntry& entry) {
        return entry.state == JournalState::Done;
    });
    return oldest != entries.end() ? oldest->slot : 0;
}

void EditJournal::Store(const JournalEntry& entry)
{
    JournalEntry kept = entry;
    for (JournalRegion& region : kept.regions) {
        // The bytes stay on disk; Undo reads them back when it needs them.
        region.oldBytes.clear();
        region.newBytes.clear();
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                  [&](const JournalEntry& old) { return old.slot == kept.slot; }),
                   entries.end());
    entries.push_back(std::move(kept));
}

FileWriteResult EditJournal::Begin(JournalEntry& entry)
{
    // A new edit ends what could be redone.
    for (JournalEntry& undone : entries) {
        if (undone.state == JournalState::Undone) {
            if (auto voided = SetState(undone, JournalState::Void, true); !voided.Ok()) {
                return voided;
            }
        }
    }
    std::error_code error;
    if (std::filesystem::create_directory(Folder(), error)) {
        if (const int synced = SyncDirectory(paths.PieceDirectory()); synced != 0) {
            return Failure(Folder(), synced);
        }
    } else if (error) {
        return Failure(Folder(), error.value());
    }
    for (const int track : entry.Tracks()) {
        std::uint64_t hash = 0;
        bool first = true;
        for (JournalRegion& region : entry.regions) {
            if (region.track != track) {
                continue;
            }
            if (first) {
                hash = region.existed ? TrackHash(track) : 0;
                first = false;
            }
            region.oldFileHash = hash;
            hash += RecordsHash(region.newBytes, region.first) - RecordsHash(region.oldBytes, region.first);
        }
        for (JournalRegion& region : entry.regions) {
            if (region.track == track) {
                region.newFileHash = hash;
            }
        }
    }
    entry.slot = ChooseSlot();
    entry.sequence = entries.empty() ? 1 : entries.back().sequence + 1;
    entry.state = JournalState::Pending;

    const std::filesystem::path path = SlotPath(entry.slot);
    const std::string bytes = FormatEntry(entry);
    const Descriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    struct stat status {};
    if (!fd.Ok() || fstat(fd.Get(), &status) != 0) {
        return Failure(path, errno);
    }
    if (const int written = WriteAt(fd.Get(), bytes, 0); written != 0) {
        return Failure(path, written);
    }
    const bool longerBefore = static_cast<std::size_t>(status.st_size) > bytes.size();
    if ((longerBefore && ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) != 0) ||
        fdatasync(fd.Get()) != 0) {
        return Failure(path, errno);
    }
    Store(entry);
    return Written(path);
}

FileWriteResult EditJournal::SetState(JournalEntry& entry, JournalState state, bool sync)
{
    const std::filesystem::path path = SlotPath(entry.slot);
    const Descriptor fd(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.Ok()) {
        return Failure(path, errno);
    }
    const char byte = static_cast<char>(state);
    if (const int written = WriteAt(fd.Get(), std::string_view(&byte, 1), stateOffset); written != 0) {
        return Failure(path, written);
    }
    if (sync && fdatasync(fd.Get()) != 0) {
        return Failure(path, errno);
    }
    entry.state = state;
    for (JournalEntry& kept : entries) {
        if (kept.slot == entry.slot) {
            kept.state = state;
        }
    }
    return Written(path);
}

FileWriteResult EditJournal::Apply(const JournalEntry& entry, JournalSide side) const
{
    bool directoryChanged = false;
    for (const auto& [track, regions] : RegionsByTrack(entry)) {
        const std::filesystem::path path = paths.TrackFile(track);
        const bool existed = regions.front()->existed;
        if (side == JournalSide::Old && !existed) {
            // The edit made this file: taking it back removes it.
            if (unlink(path.c_str()) != 0 && errno != ENOENT) {
                return Failure(path, errno);
            }
            trackHashes.erase(track);
            directoryChanged = true;
            continue;
        }
        const Descriptor fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
        if (!fd.Ok()) {
            return Failure(path, errno);
        }
        directoryChanged = directoryChanged || !existed;
        // Put back in the reverse order of writing, so overlapping regions
        // end as they began.
        auto write = [&](const JournalRegion* region) {
            const off_t offset = static_cast<off_t>(region->first - 1) * trackRecordSize;
            return WriteAt(fd.Get(), SideBytes(*region, side), offset);
        };
        int error = 0;
        if (side == JournalSide::New) {
            for (auto region = regions.begin(); region != regions.end() && error == 0; ++region) {
                error = write(*region);
            }
        } else {
            for (auto region = regions.rbegin(); region != regions.rend() && error == 0; ++region) {
                error = write(*region);
            }
        }
        if (error != 0) {
            return Failure(path, error);
        }
        const off_t length = static_cast<off_t>(SideRecords(*regions.front(), side)) * trackRecordSize;
        struct stat status {};
        const bool cut = fstat(fd.Get(), &status) != 0 || status.st_size != length;
        if ((cut && ftruncate(fd.Get(), length) != 0) || fdatasync(fd.Get()) != 0) {
            trackHashes.erase(track);
            return Failure(path, errno);
        }
        trackHashes[track] = side == JournalSide::Old ? regions.front()->oldFileHash
                                                        : regions.back()->newFileHash;
    }
    if (directoryChanged) {
        if (const int synced = SyncDirectory(paths.PieceDirectory()); synced != 0) {
            return Failure(paths.PieceDirectory(), synced);
        }
    }
    return Written(paths.PieceDirectory());
}

std::optional<int> EditJournal::FirstTrackNotHolding(const JournalEntry& entry, JournalSide side) const
{
    for (const auto& [track, regions] : RegionsByTrack(entry)) {
        const auto hash = FileHash(paths.TrackFile(track));
        if (!hash) {
            return track;
        }
        if (side == JournalSide::Old && !regions.front()->existed) {
            if (hash->second != -1) {
                return track;  // a file the edit made is still there
            }
            continue;
        }
        const std::uint64_t expected = side == JournalSide::Old ? regions.front()->oldFileHash
                                                                : regions.back()->newFileHash;
        if (hash->second != SideRecords(*regions.front(), side) || hash->first != expected) {
            return track;
        }
        trackHashes[track] = hash->first;
    }
    return std::nullopt;
}

std::optional<JournalEntry> EditJournal::Recover()
{
    Load();
    std::optional<JournalEntry> rolledBack;
    for (JournalEntry& header : entries) {
        const bool unfinished = header.state == JournalState::Pending ||
                                header.state == JournalState::Undoing ||
                                header.state == JournalState::Redoing;
        if (!unfinished) {
            continue;
        }
        auto entry = ReadSlot(SlotPath(header.slot), true);
        if (!entry) {
            continue;
        }
        entry->slot = header.slot;
        if (entry->state == JournalState::Pending) {
            if (!FirstTrackNotHolding(*entry, JournalSide::New)) {
                (void)SetState(header, JournalState::Done, true);
                continue;
            }
            if (Apply(*entry, JournalSide::Old).Ok()) {
                (void)SetState(header, JournalState::Void, true);
                rolledBack = header;
            }
        } else if (entry->state == JournalState::Undoing) {
            if (Apply(*entry, JournalSide::Old).Ok()) {
                (void)SetState(header, JournalState::Undone, true);
            }
        } else if (Apply(*entry, JournalSide::New).Ok()) {
            (void)SetState(header, JournalState::Done, true);
        }
    }
    return rolledBack;
}

std::optional<JournalEntry> EditJournal::ReadWhole(const JournalEntry& header) const
{
    auto entry = ReadSlot(SlotPath(header.slot), true);
    if (entry) {
        entry->slot = header.slot;
    }
    return entry;
}

}  // namespace sorvanta
