#include "commands/RecompileSplicedTrack.h"

#include <algorithm>
#include <string>

#include "model/CompileItem.h"
#include "model/NoteTokens.h"
#include "model/NumericText.h"
#include "model/Piece.h"
#include "model/RecompileMark.h"
#include "model/ShiftItems.h"
#include "model/StoreItem.h"
#include "model/TrackRecordCompiler.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

// An adjustment of dashes takes off the items before it, one per dash; the
// field has room for four.
constexpr int farthestReach = static_cast<int>(adjustmentPlace.width);

bool IsEndMarker(const TrackRecordView& record) { return record.noteName.substr(0, 3) == TokenEnd; }

// How many items back the item's adjustment reaches (0 when it is no run
// of dashes).
int ReachBack(const TrackRecordView& record)
{
    const std::string_view text = TrimBlanks(record.adjustment);
    const bool dashes = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '-'; });
    return dashes ? static_cast<int>(text.size()) : 0;
}

}  // namespace

bool RecompileSplicedTrack(Piece& piece, const PiecePaths& paths, int track, const SplicedItems& splice,
                           UserInterface& ui, const WrittenRecords& written)
{
    const RecompileMark* mark = RecompiledMarkOf(piece, track);
    if (mark == nullptr || !mark->wholeTicks) {
        return false;
    }
    const int oldCount = piece.itemCount[track];
    if (splice.first < 1 || splice.first > oldCount + 1 || splice.removed < 0 || splice.inserted < 0) {
        return false;
    }
    const int removed = std::min(splice.removed, oldCount - splice.first + 1);
    const int newCount = oldCount - removed + splice.inserted;
    // StoreItem keeps the last record of a track for its end marker.
    if (newCount > piece.header.itemsPerTrack - 1 || newCount > piece.Capacity()) {
        return false;
    }
    // bytes begin with record skipped + 1.
    std::string read;
    std::string_view bytes = written.bytes;
    int skipped = written.first - 1;
    const bool holdsSplice = skipped >= 0 && skipped < splice.first &&
                             static_cast<std::size_t>(newCount + 1 - skipped) * trackRecordSize <= bytes.size();
    if (!holdsSplice) {
        if (!ReadTrackFile(paths.TrackFile(track), read).Ok()) {
            return false;
        }
        bytes = read;
        skipped = 0;
    }
    if (!IsEndMarker(ViewTrackRecord(TrackRecordBytes(bytes, newCount + 1 - skipped)))) {
        return false;
    }

    const int firstAfter = splice.first + splice.inserted;
    ShiftItems(piece, track, splice.first + removed, oldCount, splice.inserted - removed);
    for (int i = newCount + 1; i <= oldCount; ++i) {
        piece.Item(track, i) = CompiledItem{};  // as a recompile leaves a shorter track
    }
    piece.itemCount[track] = newCount;

    CompileContext context = RecalculationContext(piece, track);
    // Items up to here may have compiled differently from before; an item
    // after the splice whose dashes reach one of them is compiled again.
    int changedUpTo = firstAfter - 1;
    TrackRecordCompiler compiler;
    for (int item = splice.first; item <= newCount && item <= changedUpTo + farthestReach; ++item) {
        const std::string_view recordBytes = TrackRecordBytes(bytes, item - skipped);
        const TrackRecordView record = ViewTrackRecord(recordBytes);
        const bool isNew = item < firstAfter;
        if (!isNew && item - ReachBack(record) > changedUpTo) {
            continue;  // it reaches only items that are as they were
        }
        if (IsEndMarker(record)) {
            return false;
        }
        context.item = item;
        context.tickRemainder = TickRemainder{};  // whole ticks: nothing carried in
        const CompileResult compiled = compiler.Compile(recordBytes, context);
        if (!compiled.Ok() || !compiled.work.tickRemainder.IsZero()) {
            return false;
        }
        const CompiledItem before = piece.Item(track, item);
        piece.currentItem[track] = item;
        if (!StoreItem(piece, track, compiled.work).Ok()) {
            return false;
        }
        if (!isNew && piece.Item(track, item) != before) {
            changedUpTo = item;
        }
    }
    piece.currentItem[track] = newCount + 1;
    MarkRecompiled(piece, track, true);
    ui.SetTrackColumnValue(track, std::to_string(newCount));
    return true;
}

}  // namespace sorvanta
