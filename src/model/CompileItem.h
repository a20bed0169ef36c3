#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/TickRemainder.h"
#include "model/TrackRecord.h"
#include "model/TrackRecordView.h"

namespace sorvanta {

struct Piece;

// The two places that compile items. They apply the same rules with a few
// deliberate differences (how numeric adjustments, octaves, METER top
// numbers, dynamics texts and long note values are treated).
enum class CompileCaller { AcceptItem, RecalculateTracks };

// The fields of an item in screen order; the first wrong one is reported.
enum class ItemField { Bar, NoteName, Octave, NoteValue, Adjustment, Dynamics };

enum class ItemKind { Note, Rest, Pedal, Tempo, Locate, Meter, End };

// The kind an item's (trimmed) note name stands for. Any text that is not R,
// END or a control token is taken as a pitched note, which may then fail to
// name one. (RecalculateTracks ends a track at any name beginning with "END"
// before it compiles the record.)
ItemKind KindOfNoteName(std::string_view noteName);

// Everything one item needs to know besides its own text.
struct CompileContext {
    CompileCaller caller = CompileCaller::AcceptItem;
    int ppqn = 480;
    int adjustFactor = 0;      // only RecalculateTracks multiplies adjustments by it
    const Piece* piece = nullptr;  // for the dash rule: earlier items' compiled ticks
    int track = 1;
    int item = 1;              // position of the item being compiled
    TickRemainder tickRemainder;  // carried from the item before
};

// The context of a recalculation of a track from its file, from its first
// item on: the piece's ppqn and adjust factor, and its earlier items for
// the dash rule.
CompileContext RecalculationContext(const Piece& piece, int track);

// The compiled values of one item. workTicks is already a whole number of
// ticks (fractions travel in tickRemainder), so StoreItem's rounding keeps it.
struct WorkItem {
    ItemKind kind = ItemKind::Note;
    int workKey = 0;
    std::int64_t workTicks = 0;
    int workValue = 0;
    int workBar = 0;
    // The carry after this item. The caller keeps it only once the item is
    // stored, so a refused item leaves the carry as it was.
    TickRemainder tickRemainder;
};

struct [[nodiscard]] CompileResult {
    WorkItem work;
    std::optional<ItemField> wrongField;  // set when the item is refused

    bool Ok() const { return !wrongField; }
};

// One compile step for either caller. The fields are trimmed here. For
// AcceptItem it also makes the entry screen's own checks on the bar (0 to
// 9999), octave (one digit 0 to 8), METER top number (1 to 99), dynamics
// (numeric) and note value (at most 10 characters), and treats an adjustment
// not beginning with "-" as "0" except for METER; the entry screen shows
// that "0" itself. Track-role checks (which tokens go on which track) and
// the spelling fix-ups of the note field are the entry screen's.
CompileResult CompileItem(const TrackRecordView& record, const CompileContext& context);
CompileResult CompileItem(const TrackRecord& record, const CompileContext& context);

// Two of CompileItem's field rules on their own: neither the bar nor the
// dynamics depends on the rest of the item beyond its kind.
// The bar number the bar field gives, or nothing when the field is refused.
std::optional<int> CompileBar(std::string_view bar, CompileCaller caller);
// Sets value to what the dynamics field gives an item of this kind (pedals
// and rests keep the value their note name gave); false when refused.
bool CompileDynamics(ItemKind kind, std::string_view dynamics, CompileCaller caller, int& value);
// The second half of that: the dynamics as a number, checked for the kind.
bool DynamicsValue(ItemKind kind, double number, int& value);

}  // namespace sorvanta
