#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/TrackRecord.h"
#include "model/TrackRecordView.h"

namespace sorvanta {

class UserInterface;

struct [[nodiscard]] TrackFileResult {
    enum class Kind { Ok, SystemError, Damaged, ReadOnly };
    Kind kind = Kind::Ok;
    std::string file;     // the file that failed; empty on success
    int errorNumber = 0;  // errno for a SystemError
    std::string reason;   // what is damaged, for Damaged; a fault that is no errno, for a SystemError
    bool writing = false; // the failure came from writing, not from reading

    bool Ok() const { return kind == Kind::Ok; }
    // What went wrong, naming the file and the operation.
    std::string Text() const;
};

// Shows a failed result: "Could not read FILE: REASON" (or write) for a
// system error, "FILE is read-only" for a write into a file the user made
// read-only, and for a damaged file a "Damaged File" message naming the file
// and the fault.
void ShowTrackFileProblem(UserInterface& ui, const TrackFileResult& result);

// The record bytes of one item, cut or padded to the field widths.
std::string FormatTrackRecord(const TrackRecord& record);
// The same added to the end of bytes, for many records in a row.
void AppendTrackRecord(std::string& bytes, const TrackRecord& record);
// Whether bytes, one record of text (as FindTrackFileDamage sees it), are
// exactly what FormatTrackRecord writes for what they hold: each field starts
// at its place. Such a record may be copied as it is.
bool IsFormattedTrackRecord(std::string_view bytes);
// The six fields of a 27-byte record, blanks around each removed; fields
// past the end of bytes are empty.
TrackRecord ParseTrackRecord(std::string_view bytes);
// The same into an existing record, reusing its fields.
void ParseTrackRecordInto(std::string_view bytes, TrackRecord& record);

// Checks a whole track file's bytes: a length that is a multiple of 27 and
// nothing but text (no control bytes; Latin-1 letters are text). Returns the
// fault, or an empty text for sound bytes.
std::string FindTrackFileDamage(std::string_view bytes);

// One open track file, read and written a record at a time at offset
// (n - 1) * 27. Writes go straight to the file, so every reader sees them at
// once; Sync() pushes them to the disk and is called once at the end of each
// command that wrote (Close does it too). Setting the piece's changedFlag
// after a write is the caller's.
// A damaged file is never opened, so it is never written.
class TrackFile {
public:
    TrackFile() = default;
    TrackFile(const TrackFile&) = delete;
    TrackFile& operator=(const TrackFile&) = delete;
    TrackFile(TrackFile&& other) noexcept;
    TrackFile& operator=(TrackFile&& other) noexcept;
    ~TrackFile();

    // Closes any file open in this handle, then opens path for reading and
    // writing, creating it empty when missing. Refuses a damaged file and
    // anything but a regular file. A file that may only be read, or that the
    // user made read-only, opens for reading, and its writes then fail.
    TrackFileResult Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return descriptor >= 0; }
    const std::filesystem::path& Path() const { return filePath; }

    // Whole records in the file.
    int RecordCount() const { return recordCount; }

    // Record n (from 1); blank fields past the end of the file.
    TrackFileResult ReadTrackRecord(int n, TrackRecord& record) const;
    // Flushes everything written so far to the disk (once per command).
    TrackFileResult Sync();

    // The bytes of records first..first+count-1 as they are in the file
    // (fewer at its end). For the edit journal.
    TrackFileResult ReadRecordBytes(int first, int count, std::string& bytes) const;
    // Takes the file's length afresh, after another handle changed it; a
    // file removed or replaced since is opened again by its path.
    TrackFileResult Refresh();
    // For the edit journal, writing through a handle its caller holds open:
    // whole records from record n on (a gap before them filled with blank
    // records, so the file stays whole records of text), then the file cut
    // or lengthened to count records.
    TrackFileResult WriteRecordBytes(int n, std::string_view records);
    TrackFileResult SetRecordCount(int count);
    // Whether what is written through this handle reaches the file its path
    // names: it may write, and the file was not removed or replaced since.
    bool WritesItsPath() const;

private:
    TrackFileResult SystemError(int errorNumber, bool writing = false) const;
    void TakeLength(std::uint64_t length);

    int descriptor = -1;
    int recordCount = 0;
    // The file is recordCount records long, no more, as this handle last
    // found or made it: setting that count again needs no look at the file.
    bool lengthExact = false;
    // The record last read or written through this handle: an Accept edits
    // the record just shown, or appends over the end marker just written,
    // and its edit need not read that again.
    mutable int lastRecord = 0;  // its number; 0 for none
    mutable std::array<char, trackRecordSize> lastRecordBytes{};
    bool unsynced = false;
    int writeError = 0;  // set when the file could only be opened for reading
    bool readOnlyFile = false;  // the user made the file read-only
    std::filesystem::path filePath;
};

// Reads a whole track file into bytes in one go, without opening it for
// writing or creating it; a missing file reads as no records. Refuses a
// damaged file (bytes are then empty). Its records are read in place with
// TrackRecordBytes and ViewTrackRecord; bytes keeps its room for the next file.
TrackFileResult ReadTrackFile(const std::filesystem::path& path, std::string& bytes);
// The same as records with fields of their own, for those that change them.
TrackFileResult ReadTrackFile(const std::filesystem::path& path, std::vector<TrackRecord>& records);

class PiecePaths;

// The current piece's track file of track, in the handle of that role.
TrackFileResult OpenTrackFile(TrackFile& handle, const PiecePaths& paths, int track);
// The track file of another piece in fileDirectory, in the second role's
// handle. The title must be one IsSafePieceTitle accepts.
TrackFileResult OpenOtherTrackFile(TrackFile& handle, const std::filesystem::path& fileDirectory,
                                   const std::string& title, int track);

}  // namespace sorvanta
