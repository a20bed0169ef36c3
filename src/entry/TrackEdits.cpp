#include "entry/TrackEdits.h"

#include <string>

#include "entry/EntryMessages.h"
#include "entry/FieldText.h"
#include "model/EnlargePiece.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "model/StoreItem.h"
#include "ports/UserInterface.h"
#include "storage/Profile.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// The largest capacity a track's 16-bit positions can address.
constexpr int maximumCapacity = 32767;

// Moves record `from` of the file to `to`.
TrackFileResult MoveRecord(TrackFile& file, int from, int to)
{
    TrackRecord record;
    if (auto read = file.ReadTrackRecord(from, record); !read.Ok()) {
        return read;
    }
    return file.WriteTrackRecord(to, record);
}

}  // namespace

TrackRecord BlankItem()
{
    TrackRecord blank;
    blank.adjustment = "0";
    blank.dynamics = "64";
    return blank;
}

TrackFileResult InsertItems(TrackFile& file, Piece& piece, int track, int position, int n,
                            const TrackRecord& fill)
{
    int& count = piece.itemCount[track];
    for (int i = count; i >= position; --i) {
        if (auto moved = MoveRecord(file, i, i + n); !moved.Ok()) {
            return moved;
        }
        piece.Item(track, i + n) = piece.Item(track, i);
    }
    for (int i = position; i < position + n; ++i) {
        if (auto written = file.WriteTrackRecord(i, fill); !written.Ok()) {
            return written;
        }
    }
    count += n;
    return file.WriteEndRecord(count);
}

TrackFileResult InsertBlankItems(TrackFile& file, Piece& piece, int track, int position, int n)
{
    return InsertItems(file, piece, track, position, n, BlankItem());
}

InsertResult InsertRests(TrackFile& file, Piece& piece, int track, int position, int n,
                         const TrackRecord& rest, UserInterface& ui, bool& changedFlag)
{
    while (piece.itemCount[track] + n >= piece.header.itemsPerTrack) {
        if (!GrowCapacity(piece, track, ui, changedFlag)) {
            return {InsertOutcome::RefusedForCapacity, {}};
        }
    }
    auto written = InsertItems(file, piece, track, position, n, rest);
    return {written.Ok() ? InsertOutcome::Inserted : InsertOutcome::WriteFailed, written};
}

InsertResult InsertPatternItems(TrackFile& file, Piece& piece, int track, int position, int n,
                                UserInterface& ui)
{
    if (piece.itemCount[track] + n >= piece.header.itemsPerTrack) {
        ShowCapacityMessage(ui, track);
        return {InsertOutcome::RefusedForCapacity, {}};
    }
    auto written = InsertBlankItems(file, piece, track, position, n);
    return {written.Ok() ? InsertOutcome::Inserted : InsertOutcome::WriteFailed, written};
}

TrackFileResult DeleteItems(TrackFile& file, Piece& piece, int track, int position, int n)
{
    int& count = piece.itemCount[track];
    for (int i = position + n; i <= count; ++i) {
        if (auto moved = MoveRecord(file, i, i - n); !moved.Ok()) {
            return moved;
        }
        piece.Item(track, i - n) = piece.Item(track, i);
    }
    count -= n;
    return file.WriteEndRecord(count);
}

bool GrowCapacity(Piece& piece, int track, UserInterface& ui, bool& changedFlag)
{
    using namespace entrytext;
    const int capacity = piece.header.itemsPerTrack;
    const std::string prompt = GrowStart + std::to_string(capacity) + GrowMiddle +
                               std::to_string(track) + GrowEnd;
    long grown = 0;
    while (grown == 0) {
        const auto answer = ui.InputBox(prompt, "", "");
        if (!answer || Trimmed(*answer).empty()) {
            return false;
        }
        const auto value = WholeValue(*answer);
        if (value && *value > capacity && *value <= maximumCapacity) {
            grown = *value;
        }
    }
    const int newCapacity = static_cast<int>(grown);
    if (!EnlargePiece(piece, piece.TrackCount(), newCapacity, ui)) {
        return false;
    }
    piece.header.itemsPerTrack = newCapacity;
    // The grown size becomes the default for new pieces; a settings file
    // that cannot be written does not undo the growth of the open piece.
    (void)ProfilePut("Nts", std::to_string(newCapacity));
    changedFlag = true;
    return true;
}

}  // namespace sorvanta
