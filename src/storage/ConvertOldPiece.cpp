#include "storage/ConvertOldPiece.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <vector>

#include "storage/HeaderLine.h"
#include "storage/PiecePaths.h"
#include "storage/OpenRegularFile.h"
#include "storage/ReplaceFile.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

constexpr const char* OldExtension = ".PLY";
constexpr int oldTrackCount = 16;
constexpr int convertedPpqn = 480;

using Status = ConversionResult::Status;

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

ConversionResult Failed(Status status, std::string file, std::string reason = {}, int errorNumber = 0)
{
    ConversionResult result;
    result.status = status;
    result.file = std::move(file);
    result.reason = std::move(reason);
    result.errorNumber = errorNumber;
    return result;
}

ConversionResult FromTrackFile(const TrackFileResult& read)
{
    if (read.kind == TrackFileResult::Kind::Damaged) {
        return Failed(Status::DamagedFile, read.file, read.reason);
    }
    return Failed(Status::SystemError, read.file, {}, read.errorNumber);
}

bool IsControlItem(const std::string& noteName)
{
    return noteName == "TEMPO" || noteName == "METER" || noteName == "LOCAT";
}

bool IsEnd(const std::string& noteName)
{
    return noteName.rfind("END", 0) == 0;
}

// The records of one old track as they go to the new file: up to the first
// blank item, control items left out, ending after the first END.
std::vector<TrackRecord> ConvertedRecords(std::vector<TrackRecord> records)
{
    std::vector<TrackRecord> kept;
    for (TrackRecord& record : records) {
        if (record.noteName.empty()) {
            break;
        }
        const bool end = IsEnd(record.noteName);
        if (MapOldRecord(record)) {
            kept.push_back(std::move(record));
        }
        if (end) {
            break;
        }
    }
    return kept;
}

bool HoldsItems(const std::vector<TrackRecord>& records)
{
    for (const TrackRecord& record : records) {
        if (!IsEnd(record.noteName)) {
            return true;
        }
    }
    return false;
}

// Line 1 of the old header file, or the defaults when the file is empty.
ConversionResult ReadOldHeader(const OldPiece& old, const PieceDefaults& defaults, PieceHeader& header)
{
    SetRebuiltHeaderValues(header, defaults);
    std::string line;
    if (const FileReadResult read = ReadFirstLine(old.headerFile, FileKind::HeaderFile, line); !read.Ok()) {
        return Failed(Status::SystemError, old.headerFile.string(), read.reason, read.errorNumber);
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (!line.empty()) {
        if (auto damage = ParseOldHeaderLine(line, header)) {
            return Failed(Status::DamagedFile, old.headerFile.string(), "line 1: " + *damage);
        }
    }
    if (header.trackCount == 0) {
        header.trackCount = defaults.trackCount;
    }
    if (header.itemsPerTrack == 0) {
        header.itemsPerTrack = defaults.itemsPerTrack;
    }
    header.ppqn = convertedPpqn;
    return {};
}

// A directory beside the new piece directory that nobody else uses.
ConversionResult MakeWorkDirectory(const fs::path& fileDirectory, const std::string& title, fs::path& made)
{
    std::string pattern = (fileDirectory / ("." + title + ".PCR-converting-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Failed(Status::SystemError, pattern, {}, errno);
    }
    made = pattern;
    // mkdtemp keeps the directory to its owner; a piece directory is made
    // as any other directory the user creates.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(made.c_str(), 0777 & ~mask);
    return {};
}

// Gives the finished directory its name, never over one that appeared
// meanwhile.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the no-replace rename: a plain rename would
    // replace an empty directory, so look first.
    std::error_code error;
    if (fs::exists(to, error)) {
        return EEXIST;
    }
    fs::rename(from, to, error);
    return error.value();
}

}  // namespace

std::variant<OldPiece, OldPathProblem> LocateOldPiece(const std::string& chosen)
{
    if (chosen.find(OldExtension) != std::string::npos && !EndsWith(chosen, OldExtension)) {
        return OldPathProblem::NotPlyFile;
    }
    const fs::path file(chosen);
    const fs::path directory = file.parent_path();
    if (!EndsWith(directory.filename().string(), OldExtension)) {
        return OldPathProblem::InvalidDirectory;
    }
    const std::string name = file.filename().string();
    const std::string title = name.substr(0, name.find('.'));
    if (title.empty() || !IsSafePieceTitle(title)) {
        return OldPathProblem::InvalidDirectory;
    }
    return OldPiece{title, file, directory};
}

int NewTrackOf(int oldTrack)
{
    return oldTrack <= 13 ? oldTrack + 1 : oldTrack;
}

bool MapOldRecord(TrackRecord& record)
{
    if (IsControlItem(record.noteName)) {
        return false;
    }
    // Only "-" and "--" meant the same in the older product; any other
    // adjustment there was of a kind this program does not have.
    const std::string& adjustment = record.adjustment;
    const bool kept = !adjustment.empty() && adjustment[0] == '-' &&
                      (adjustment.size() == 1 || adjustment[1] == '-' || adjustment[1] == ' ');
    if (!kept) {
        record.adjustment.assign(1, '0');  // assign, not =: the optimiser warns of a false overlap
    }
    return true;
}

ConversionResult ConvertOldPiece(const OldPiece& old, const fs::path& fileDirectory, const PieceDefaults& defaults)
{
    const PiecePaths paths(fileDirectory, old.title);
    std::error_code error;
    if (fs::exists(paths.PieceDirectory(), error)) {
        return Failed(Status::AlreadyExists, paths.PieceDirectory().string());
    }

    PieceHeader header;
    if (ConversionResult read = ReadOldHeader(old, defaults, header); !read.Ok()) {
        return read;
    }

    // Everything is read before anything is made, so that a refusal leaves
    // the file directory as it was.
    std::array<std::vector<TrackRecord>, maxTrackCount + 1> newTracks;
    std::array<int, maxTrackCount + 1> fromOldTrack{};
    for (int t = 1; t <= oldTrackCount; ++t) {
        std::vector<TrackRecord> records;
        const fs::path oldFile = old.pieceDirectory / PiecePaths::TrackFileName(old.title, t);
        if (const TrackFileResult read = ReadTrackFile(oldFile, records); !read.Ok()) {
            return FromTrackFile(read);
        }
        records = ConvertedRecords(std::move(records));
        if (records.empty()) {
            continue;
        }
        const int target = NewTrackOf(t);
        std::vector<TrackRecord>& slot = newTracks[static_cast<std::size_t>(target)];
        if (!slot.empty()) {
            // Two old tracks share one new track: one holding only its end
            // marker gives way; two holding items cannot both be kept.
            if (HoldsItems(slot) && HoldsItems(records)) {
                ConversionResult collide = Failed(Status::TracksCollide, old.headerFile.string());
                collide.collidingTracks = {fromOldTrack[static_cast<std::size_t>(target)], t};
                return collide;
            }
            if (HoldsItems(slot)) {
                continue;
            }
        }
        slot = std::move(records);
        fromOldTrack[static_cast<std::size_t>(target)] = t;
        // A track beyond the piece's count would be left out of Save and the
        // MIDI file.
        header.trackCount = std::max(header.trackCount, target);
    }

    fs::path work;
    if (ConversionResult made = MakeWorkDirectory(fileDirectory, old.title, work); !made.Ok()) {
        return made;
    }
    const auto abandon = [&](ConversionResult result) {
        std::error_code ignored;
        fs::remove_all(work, ignored);
        return result;
    };

    const PiecePaths inWork = PiecePaths::InPieceDirectory(work, old.title);
    const std::string firstLine = FormatHeaderLine(header, fileDirectory.string()) + "\r\n";
    if (const FileWriteResult written = ReplaceFile(inWork.HeaderFile(), firstLine); !written.Ok()) {
        return abandon(Failed(Status::SystemError, paths.HeaderFile().string(), written.reason, written.errorNumber));
    }
    for (int t = 1; t <= maxTrackCount; ++t) {
        const std::vector<TrackRecord>& records = newTracks[static_cast<std::size_t>(t)];
        if (records.empty()) {
            continue;
        }
        std::string bytes;
        bytes.reserve(records.size() * trackRecordSize);
        for (const TrackRecord& record : records) {
            bytes += FormatTrackRecord(record);
        }
        if (const FileWriteResult written = ReplaceFile(inWork.TrackFile(t), bytes); !written.Ok()) {
            return abandon(Failed(Status::SystemError, paths.TrackFile(t).string(), written.reason,
                                  written.errorNumber));
        }
    }
    if (const int renamed = RenameWithoutReplacing(work, paths.PieceDirectory()); renamed != 0) {
        return abandon(renamed == EEXIST || renamed == ENOTEMPTY
                           ? Failed(Status::AlreadyExists, paths.PieceDirectory().string())
                           : Failed(Status::SystemError, paths.PieceDirectory().string(), {}, renamed));
    }

    ConversionResult result;
    result.headerFile = paths.HeaderFile();
    result.header = header;
    result.file = result.headerFile.string();
    return result;
}

}  // namespace sorvanta
