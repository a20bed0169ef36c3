// The note-value parser and the item compiler on any text: a value that
// parses lasts a whole, bounded number of ticks with a remainder below one
// tick; an item that compiles has a key and a length an event can carry.

#include "FuzzSupport.h"
#include "model/AllocatePiece.h"
#include "model/CompileItem.h"
#include "model/ParseNoteValue.h"
#include "model/Piece.h"
#include "storage/TrackFile.h"

using namespace sorvanta;

namespace {

const Piece& SmallPiece()
{
    static const Piece piece = [] {
        Piece p;
        p.header.trackCount = 2;
        p.header.itemsPerTrack = 8;
        if (!AllocatePiece(p).Ok()) {
            std::abort();
        }
        p.Item(2, 1) = CompiledItem{60, 480, 64, 1};
        p.Item(2, 2) = CompiledItem{0, 960, 0, 1};
        p.itemCount[2] = 2;
        return p;
    }();
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    static const int ppqns[] = {1, 24, 96, 480, 960, 32767};
    const int ppqn = ppqns[data[0] % 6];
    const CompileCaller caller = (data[0] & 0x80) ? CompileCaller::AcceptItem : CompileCaller::RecalculateTracks;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::int64_t ticks = 0;
    TickRemainder remainder;
    if (ParseNoteValue(text, ppqn, ticks, remainder) == NoteValueResult::Ok) {
        FUZZ_CHECK(ticks >= 0 && ticks <= maximumTicks);
        FUZZ_CHECK(remainder.Numerator() < remainder.Denominator());
    }
    double quarters = 0;
    if (ParseNoteValue(text, 8.0, quarters) == NoteValueResult::Ok) {
        FUZZ_CHECK(quarters >= 0);
    }

    // The same bytes as a record of a track file, fields cut to their widths.
    const TrackRecord record = ParseTrackRecord(text.substr(0, std::min<std::size_t>(text.size(), trackRecordSize)));
    CompileContext context;
    context.caller = caller;
    context.ppqn = ppqn;
    context.adjustFactor = data[0] & 0x07;
    context.piece = &SmallPiece();
    context.track = 2;
    context.item = 3;
    const CompileResult compiled = CompileItem(record, context);
    if (compiled.Ok()) {
        const WorkItem& work = compiled.work;
        if (work.kind == ItemKind::Note || work.kind == ItemKind::Rest) {
            FUZZ_CHECK(work.workTicks >= 0 && work.workTicks <= maximumTicks);
        }
        if (work.kind == ItemKind::Note) {
            FUZZ_CHECK(work.workKey >= 0 && work.workKey <= 127);
        }
    }
    return 0;
}
