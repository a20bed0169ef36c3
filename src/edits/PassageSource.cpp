/*
 * Serves the item counts, bars and records of tracks. The piece pointer picks the route: when set,
 * counts and bars come from the compiled items without touching a file; when null, they are worked
 * out from the file's bytes. RecordBytes loads and keeps those bytes in loadedFiles, and Records
 * parses them into loadedTracks on first request. Item numbers start at 1, while the record
 * vectors start at 0.
 */
#include "edits/PassageSource.h"

#include "model/LeadingNumber.h"
#include "model/NoteTokens.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

namespace {

bool IsEndRecord(const TrackRecordView& record) { return record.noteName.substr(0, 3) == TokenEnd; }

PassageSource::Loader FileLoader(const PiecePaths& paths)
{
    // The paths are copied into the loader, so the source does not depend on the caller's object
    // staying alive.
    return [paths](int track, std::string& bytes) { return ReadTrackFile(paths.TrackFile(track), bytes); };
}

// The division drops an incomplete record at the end: 60 bytes hold 2 records of 27.
int RecordCount(const std::string& bytes) { return static_cast<int>(bytes.size() / trackRecordSize); }

}  // namespace

PassageSource PassageSource::OpenPiece(const Piece& piece, const PiecePaths& paths, UserInterface& ui)
{
    return PassageSource(&piece, FileLoader(paths), &ui);
}

PassageSource PassageSource::OtherPiece(const PiecePaths& paths, UserInterface& ui)
{
    return PassageSource(nullptr, FileLoader(paths), &ui);
}

// The piece and ui are borrowed, so both must outlive the source; either may be null.
PassageSource::PassageSource(const Piece* piece, Loader loader, UserInterface* ui)
    : piece(piece), loader(std::move(loader)), ui(ui)
{
}

const std::string* PassageSource::RecordBytes(int track, TrackFileResult& result)
{
    result = {};
    if (const auto found = loadedFiles.find(track); found != loadedFiles.end()) {
        return &found->second;
    }
    if (ui != nullptr) {
        ui->LetScreenRedraw();
    }
    std::string bytes;
    result = loader(track, bytes);
    // A failed read is not stored, so the next request for the track tries the file again.
    if (!result.Ok()) {
        return nullptr;
    }
    // Map elements stay where they are when others are added, so pointers handed out earlier
    // remain valid while further tracks load.
    return &loadedFiles.emplace(track, std::move(bytes)).first->second;
}

const std::vector<TrackRecord>* PassageSource::Records(int track, TrackFileResult& result)
{
    result = {};
    if (const auto found = loadedTracks.find(track); found != loadedTracks.end()) {
        return &found->second;
    }
    const std::string* bytes = RecordBytes(track, result);
    if (bytes == nullptr) {
        return nullptr;
    }
    std::vector<TrackRecord> records(static_cast<std::size_t>(RecordCount(*bytes)));
    for (std::size_t i = 0; i < records.size(); ++i) {
        ParseTrackRecordInto(TrackRecordBytes(*bytes, static_cast<int>(i) + 1), records[i]);
    }
    return &loadedTracks.emplace(track, std::move(records)).first->second;
}

const std::vector<TrackRecord>* PassageSource::RecordsOrShowProblem(int track, UserInterface& ui)
{
    TrackFileResult result;
    const std::vector<TrackRecord>* records = Records(track, result);
    if (records == nullptr) {
        ShowTrackFileProblem(ui, result);
    }
    return records;
}

TrackFileResult PassageSource::ItemCount(int track, int& count)
{
    count = 0;
    if (piece != nullptr) {
        // A track number outside the piece counts as 0 items and is not reported as a failure.
        count = track >= 1 && track <= piece->TrackCount() ? piece->itemCount[track] : 0;
        return {};
    }
    TrackFileResult result;
    const std::string* bytes = RecordBytes(track, result);
    if (bytes == nullptr) {
        return result;
    }
    // Stops at the END record or after the last whole record, whichever comes first, so a file
    // without END counts all its whole records.
    while (count < RecordCount(*bytes) && !IsEndRecord(ViewTrackRecord(TrackRecordBytes(*bytes, count + 1)))) {
        ++count;
    }
    return result;
}

TrackFileResult PassageSource::Bars(int track, std::vector<int>& bars)
{
    int count = 0;
    TrackFileResult result = ItemCount(track, count);
    // The extra slot lets item numbers index directly. On a failure the count is 0 and the caller
    // gets just that unused slot.
    bars.assign(static_cast<std::size_t>(count) + 1, 0);
    if (!result.Ok()) {
        return result;
    }
    if (piece != nullptr) {
        for (int i = 1; i <= count; ++i) {
            bars[static_cast<std::size_t>(i)] = piece->Item(track, i).bar;
        }
        return result;
    }
    // ItemCount has just loaded this track, so the bytes come from loadedFiles and the pointer is
    // not null.
    const std::string* bytes = RecordBytes(track, result);
    for (int i = 1; i <= count; ++i) {
        const double bar = LeadingNumber(ViewTrackRecord(TrackRecordBytes(*bytes, i)).bar);
        bars[static_cast<std::size_t>(i)] = static_cast<int>(RoundHalfEven(bar));
    }
    return result;
}

}  // namespace sorvanta
