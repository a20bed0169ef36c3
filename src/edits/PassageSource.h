#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/TrackRecord.h"
#include "storage/TrackFile.h"

namespace sorvanta {

struct Piece;
class PiecePaths;
class UserInterface;

// Where a passage is read: the open piece, whose bars come from its compiled
// items, or another piece, read from its track files alone. Each track's
// file is read once, whole, when first asked for, so an edit reads the
// passage as it stood before the edit began; its records are made from those
// bytes only for the edits that ask for them.
class PassageSource {
public:
    // Reads the bytes of a whole track file (ReadTrackFile).
    using Loader = std::function<TrackFileResult(int track, std::string& bytes)>;

    // The open piece: items and bars from `piece`, records from its files.
    static PassageSource OpenPiece(const Piece& piece, const PiecePaths& paths, UserInterface& ui);
    // Another piece: a track's items are its records before the END record.
    static PassageSource OtherPiece(const PiecePaths& paths, UserInterface& ui);
    // The same two, with records from a loader.
    PassageSource(const Piece* piece, Loader loader, UserInterface* ui = nullptr);

    bool IsOpenPiece() const { return piece != nullptr; }

    // The track's items: the compiled item count of the open piece, the
    // records before END of another piece (0 when its file is empty).
    TrackFileResult ItemCount(int track, int& count);
    // The bar number of every item 1..ItemCount (index 0 unused).
    TrackFileResult Bars(int track, std::vector<int>& bars);
    // The track's records as read (index 0 is item 1); nullptr on a failure.
    const std::vector<TrackRecord>* Records(int track, TrackFileResult& result);
    // The same, showing the user why the file could not be read.
    const std::vector<TrackRecord>* RecordsOrShowProblem(int track, UserInterface& ui);
    // The track file's bytes as read, whole 27-byte records (read them with
    // TrackRecordBytes); nullptr on a failure.
    const std::string* RecordBytes(int track, TrackFileResult& result);

private:
    const Piece* piece = nullptr;
    Loader loader;
    std::map<int, std::string> loadedFiles;
    UserInterface* ui;
    std::map<int, std::vector<TrackRecord>> loadedTracks;
};

}  // namespace sorvanta
