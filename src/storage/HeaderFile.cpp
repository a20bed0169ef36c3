#include "storage/HeaderFile.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"
#include "storage/HeaderLine.h"
#include "storage/HeaderRecord.h"
#include "storage/OpenRegularFile.h"
#include "storage/FileReplacement.h"
#include "storage/TableMessages.h"

namespace sorvanta {
namespace {

using Status = HeaderReadResult::Status;

// The lines of the file, each without its CR LF (a bare LF is taken too).
std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

HeaderReadResult Outcome(Status status, const std::filesystem::path& file)
{
    HeaderReadResult result;
    result.status = status;
    result.file = file.string();
    return result;
}

HeaderReadResult Damaged(const std::filesystem::path& file, int line, std::string reason)
{
    return {Status::Damaged, file.string(), line, 0, std::move(reason)};
}

// The directory that holds the piece directory the file is in.
std::string FileDirectoryOf(const std::filesystem::path& headerFile)
{
    return std::filesystem::absolute(headerFile).lexically_normal().parent_path().parent_path().string();
}

void ReplaceZerosByDefaults(PieceHeader& header, const PieceDefaults& defaults)
{
    const auto replace = [](auto& value, auto fallback) {
        if (value == 0) {
            value = fallback;
        }
    };
    replace(header.adjustFactor, defaults.adjustFactor);
    replace(header.itemsPerTrack, defaults.itemsPerTrack);
    replace(header.trackCount, defaults.trackCount);
    replace(header.ppqn, defaults.ppqn);
    replace(header.delay, defaults.delay);
    replace(header.tempoAdjust, defaults.tempoAdjust);
}

// Values no piece can have even after the defaults took the zeros' place.
std::optional<std::string> UnusableSize(const PieceHeader& header)
{
    if (header.ppqn < 1 || header.ppqn > 32767) {
        return "ticks per quarter note " + std::to_string(header.ppqn) + " cannot be used";
    }
    if (header.trackCount < 1 || header.trackCount > 16) {
        return "number of tracks " + std::to_string(header.trackCount) + " cannot be used";
    }
    if (header.itemsPerTrack < 1 || header.itemsPerTrack > 32767) {
        return "items per track " + std::to_string(header.itemsPerTrack) + " cannot be used";
    }
    return std::nullopt;
}

// Line 1 into header. lines is the file's lines; an empty file keeps header.
HeaderReadResult ReadValues(const std::filesystem::path& file, const std::vector<std::string_view>& lines,
                            PieceHeader& header, const PieceDefaults& defaults)
{
    if (!lines.empty()) {
        PieceHeader read = header;
        if (auto damage = ParseHeaderLine(lines[0], read)) {
            return Damaged(file, 1, std::move(*damage));
        }
        header = std::move(read);
    }
    PieceHeader checked = header;
    checked.fileDirectory = FileDirectoryOf(file);
    ReplaceZerosByDefaults(checked, defaults);
    if (auto damage = UnusableSize(checked)) {
        return Damaged(file, 1, std::move(*damage));
    }
    header = std::move(checked);
    return Outcome(Status::Read, file);
}

// The compiled items of lines 2 onward into the freshly sized piece; every
// record goes to the next free position of its own track.
HeaderReadResult ReadRecords(const std::filesystem::path& file, const std::vector<std::string_view>& lines,
                             Piece& piece, UserInterface& ui)
{
    const int trackCount = piece.header.trackCount;
    const int capacity = piece.header.itemsPerTrack;
    std::vector<int> nextFree(static_cast<std::size_t>(trackCount) + 1, 1);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const int lineNumber = static_cast<int>(n) + 1;
        if (line.size() % headerRecordLength != 0) {
            return Damaged(file, lineNumber,
                           "the line is cut short: " + std::to_string(line.size()) +
                               " characters, not a whole number of 20-character records");
        }
        for (std::size_t at = 0; at < line.size(); at += headerRecordLength) {
            const auto where = [at] { return "record at character " + std::to_string(at + 1) + ": "; };
            HeaderRecord record;
            if (auto damage = ParseHeaderRecord(line.substr(at, headerRecordLength), record)) {
                return Damaged(file, lineNumber, where() + *damage);
            }
            if (record.track < 1 || record.track > trackCount) {
                return Damaged(file, lineNumber,
                               where() + "track " + std::to_string(record.track) + " is not one of the " +
                                   std::to_string(trackCount) + " tracks of the piece");
            }
            int& position = nextFree[static_cast<std::size_t>(record.track)];
            piece.Item(record.track, position) = record.item;
            if (++position > capacity) {
                ShowCapacityMessage(ui, record.track);
                return Outcome(Status::SpaceLimitation, file);
            }
        }
    }
    for (int t = 1; t <= trackCount; ++t) {
        piece.itemCount[t] = nextFree[t] - 1;
        piece.currentItem[t] = nextFree[t];
    }
    return Outcome(Status::Read, file);
}

}  // namespace

std::string HeaderReadResult::DamageText() const
{
    return "The file " + file + " is damaged (line " + std::to_string(line) + "): " + reason;
}

void ShowHeaderReadProblem(UserInterface& ui, const HeaderReadResult& result)
{
    if (result.status == Status::CannotOpen) {
        ui.ShowMessage(FileReadResult{result.file, result.errorNumber, result.reason}.Text(), ProgramTitle,
                       MessageIcon::Exclamation);
    } else if (result.status == Status::Damaged) {
        ui.ShowMessage(result.DamageText(), DamagedFileTitle, MessageIcon::Exclamation);
    }
}

HeaderReadResult ReadHeaderValues(const std::filesystem::path& headerFile, PieceHeader& header,
                                  const PieceDefaults& defaults)
{
    // Only line 1 matters here: the compiled items after it are not read.
    std::string line;
    if (const FileReadResult read = ReadFirstLine(headerFile, FileKind::HeaderFile, line); !read.Ok()) {
        return {Status::CannotOpen, read.file, 0, read.errorNumber, read.reason};
    }
    return ReadValues(headerFile, SplitLines(line), header, defaults);
}

HeaderReadResult ReadHeaderFile(const std::filesystem::path& headerFile, Piece& piece,
                                const PieceDefaults& defaults, UserInterface& ui)
{
    std::string bytes;
    if (const FileReadResult read = ReadWholeFile(headerFile, FileKind::HeaderFile, bytes); !read.Ok()) {
        return {Status::CannotOpen, read.file, 0, read.errorNumber, read.reason};
    }
    const std::vector<std::string_view> lines = SplitLines(bytes);
    // The piece is built aside and replaces the open one only when the file
    // could be read, so a damaged file leaves the piece as it was.
    Piece read;
    read.header = piece.header;
    if (HeaderReadResult values = ReadValues(headerFile, lines, read.header, defaults); !values.Ok()) {
        return values;
    }
    if (const TableResult sized = AllocatePiece(read); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        return Outcome(Status::OutOfMemory, headerFile);
    }
    ShowEmptyTrackColumn(ui, read.TrackCount());
    HeaderReadResult result = ReadRecords(headerFile, lines, read, ui);
    if (result.status == Status::Damaged) {
        return result;
    }
    if (result.status == Status::SpaceLimitation) {
        // The piece is kept sized but shows no items until it is opened
        // again with a larger capacity.
        for (int t = 0; t <= read.TrackCount(); ++t) {
            read.itemCount[t] = 0;
            read.currentItem[t] = 1;
        }
    }
    for (int t = 1; t <= read.TrackCount(); ++t) {
        ui.SetTrackColumnValue(t, std::to_string(read.itemCount[t]));
    }
    piece = std::move(read);
    return result;
}

FileWriteResult WriteHeaderFile(const std::filesystem::path& headerFile, const Piece& piece,
                                const std::string& fileDirectory)
{
    const PieceHeader& header = piece.header;
    // A capacity lowered below the count writes only the first items.
    const auto written = [&](int t) {
        const int count = t <= piece.TrackCount() ? piece.itemCount[t] : 0;
        return std::min({count, header.itemsPerTrack, piece.Capacity()});
    };
    // The file goes beside the old one a part at a time, so a large piece is
    // never held in memory as text. Where the new file cannot be begun the
    // records are still formatted, so a value that does not fit is reported
    // as such all the same.
    FileReplacement replacement(headerFile);
    const FileWriteResult begun = replacement.Begin();
    const auto write = [&](std::string_view part) { return !begun.Ok() || replacement.Write(part); };
    std::string firstLine = FormatHeaderLine(header, fileDirectory);
    firstLine += "\r\n";
    bool writing = write(firstLine);
    // Records go through one buffer, handed over whenever it passes partSize;
    // past that it has room for one more record and two line ends.
    constexpr std::size_t partSize = 256 * 1024;
    const auto buffer = std::make_unique_for_overwrite<char[]>(partSize + headerRecordLength + 4);
    char* cursor = buffer.get();
    const auto handOver = [&] {
        writing = writing && write(std::string_view(buffer.get(), static_cast<std::size_t>(cursor - buffer.get())));
        cursor = buffer.get();
    };
    std::size_t recordsInLine = 0;
    const auto endLine = [&] {
        if (recordsInLine > 0) {
            *cursor++ = '\r';
            *cursor++ = '\n';
            recordsInLine = 0;
        }
    };
    for (int t = 1; t <= header.trackCount && writing; ++t) {
        const int last = written(t);
        for (int i = 1; i <= last; ++i) {
            const CompiledItem& item = piece.Item(t, i);
            if (!FormatHeaderRecord(cursor, t, item)) {
                return {headerFile.string(), 0,
                        "track " + std::to_string(t) + ", item " + std::to_string(i) + ": " +
                            HeaderRecordMisfit(t, item)};
            }
            cursor += headerRecordLength;
            if (++recordsInLine == headerRecordsPerLine) {
                endLine();
            }
            if (static_cast<std::size_t>(cursor - buffer.get()) >= partSize) {
                handOver();
            }
        }
        // A line ends only at a position past the track's last item, so the
        // records of a track filled to capacity run on into the next track's.
        const int count = t <= piece.TrackCount() ? piece.itemCount[t] : 0;
        if (count < header.itemsPerTrack) {
            endLine();
        }
    }
    endLine();
    handOver();
    return begun.Ok() ? replacement.Commit() : begun;
}

}  // namespace sorvanta
