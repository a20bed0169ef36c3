#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <variant>

#include "model/PieceDefaults.h"
#include "model/PieceHeader.h"
#include "model/TrackRecord.h"

namespace sorvanta {

// An older product's piece chosen for conversion: its header file
// TITLE.PLY inside the directory TITLE.PLY.
struct OldPiece {
    std::string title;
    std::filesystem::path headerFile;
    std::filesystem::path pieceDirectory;
};

enum class OldPathProblem {
    NotPlyFile,        // inside a .PLY directory, but not a .PLY file
    InvalidDirectory,  // not inside a .PLY directory, or no usable title
};

// Where the chosen path's piece lives, or why it names none.
std::variant<OldPiece, OldPathProblem> LocateOldPiece(const std::string& chosen);

// The track an old track's items go to: old tracks 1 to 13 move up by one
// (new track 1 holds meter and tempo), 14 to 16 keep their numbers.
int NewTrackOf(int oldTrack);

// One old record as this program keeps it, or false when it is dropped
// (the older product's TEMPO, METER and LOCAT items mean something else).
bool MapOldRecord(TrackRecord& record);

struct [[nodiscard]] ConversionResult {
    enum class Status {
        Converted,
        AlreadyExists,   // TITLE.PCR is in the file directory; nothing made
        TracksCollide,   // old tracks 13 and 14 both hold items; nothing made
        DamagedFile,     // file and reason say which and why; nothing made
        SystemError,     // errorNumber; nothing made
    };
    Status status = Status::Converted;
    std::string file;
    std::string reason;
    int errorNumber = 0;
    std::array<int, 2> collidingTracks{};  // the old tracks, for TracksCollide
    // Set when converted.
    std::filesystem::path headerFile;
    PieceHeader header;

    bool Ok() const { return status == Status::Converted; }
};

// Copies the old piece into the new piece directory TITLE.PCR in
// fileDirectory: line 1 of the header file from the old header's values
// (ppqn 480, fileDirectory as the directory) and one track file per old
// track that holds records, moved to this program's track layout. The
// directory is built under a temporary name and renamed when complete, so a
// conversion that fails leaves nothing behind. The old piece is only read.
// defaults stand in for an empty old header file and for its zeros. The
// piece gets as many tracks as the highest track that received items needs.
ConversionResult ConvertOldPiece(const OldPiece& old, const std::filesystem::path& fileDirectory,
                                 const PieceDefaults& defaults);

}  // namespace sorvanta
