#include "edits/PassageSource.h"

#include "model/LeadingNumber.h"
#include "model/NoteTokens.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "storage/PiecePaths.h"

namespace sorvanta {

namespace {

bool IsEndRecord(const TrackRecord& record) { return record.noteName.rfind(TokenEnd, 0) == 0; }

PassageSource::Loader FileLoader(const PiecePaths& paths)
{
    return [paths](int track, std::vector<TrackRecord>& records) {
        return ReadTrackFile(paths.TrackFile(track), records);
    };
}

}  // namespace

PassageSource PassageSource::OpenPiece(const Piece& piece, const PiecePaths& paths)
{
    return PassageSource(&piece, FileLoader(paths));
}

PassageSource PassageSource::OtherPiece(const PiecePaths& paths)
{
    return PassageSource(nullptr, FileLoader(paths));
}

PassageSource::PassageSource(const Piece* piece, Loader loader) : piece(piece), loader(std::move(loader)) {}

const std::vector<TrackRecord>* PassageSource::Records(int track, TrackFileResult& result)
{
    result = {};
    if (const auto found = loadedTracks.find(track); found != loadedTracks.end()) {
        return &found->second;
    }
    std::vector<TrackRecord> records;
    result = loader(track, records);
    if (!result.Ok()) {
        return nullptr;
    }
    return &loadedTracks.emplace(track, std::move(records)).first->second;
}

TrackFileResult PassageSource::ItemCount(int track, int& count)
{
    count = 0;
    if (piece != nullptr) {
        count = track >= 1 && track <= piece->TrackCount() ? piece->itemCount[track] : 0;
        return {};
    }
    TrackFileResult result;
    const std::vector<TrackRecord>* records = Records(track, result);
    if (records == nullptr) {
        return result;
    }
    while (count < static_cast<int>(records->size()) && !IsEndRecord((*records)[static_cast<std::size_t>(count)])) {
        ++count;
    }
    return result;
}

TrackFileResult PassageSource::Bars(int track, std::vector<int>& bars)
{
    int count = 0;
    TrackFileResult result = ItemCount(track, count);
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
    const std::vector<TrackRecord>* records = Records(track, result);
    for (int i = 1; i <= count; ++i) {
        const double bar = LeadingNumber((*records)[static_cast<std::size_t>(i - 1)].bar);
        bars[static_cast<std::size_t>(i)] = static_cast<int>(RoundHalfEven(bar));
    }
    return result;
}

}  // namespace sorvanta
