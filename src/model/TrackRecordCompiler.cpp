#include "model/TrackRecordCompiler.h"

#include <algorithm>
#include <cstring>

#include "model/TrackRecordView.h"

namespace sorvanta {
namespace {

// The note name, octave, note value and adjustment columns lie side by side.
static_assert(octavePlace.offset == noteNamePlace.offset + noteNamePlace.width);
static_assert(noteValuePlace.offset == octavePlace.offset + octavePlace.width);
static_assert(adjustmentPlace.offset == noteValuePlace.offset + noteValuePlace.width);
static_assert(adjustmentPlace.offset + adjustmentPlace.width == 20);

std::string_view RawField(std::string_view recordBytes, TrackRecordFieldPlace place)
{
    return recordBytes.substr(place.offset, place.width);
}

// A field of blanks around one run of digits, or of blanks only (0), read
// in one pass; -1 for any other text, which the full rules read. The fields
// read this way are at most four characters wide.
int UnsignedField(std::string_view field)
{
    std::size_t p = 0;
    while (p < field.size() && field[p] == ' ') {
        ++p;
    }
    int value = 0;
    for (; p < field.size() && field[p] >= '0' && field[p] <= '9'; ++p) {
        value = value * 10 + (field[p] - '0');
    }
    for (; p < field.size(); ++p) {
        if (field[p] != ' ') {
            return -1;
        }
    }
    return value;
}

std::optional<int> BarOf(std::string_view recordBytes, CompileCaller caller)
{
    const std::string_view field = RawField(recordBytes, barPlace);
    if (const int bar = UnsignedField(field); bar >= 0) {
        return bar;
    }
    return CompileBar(field, caller);
}

bool DynamicsOf(ItemKind kind, std::string_view recordBytes, CompileCaller caller, int& value)
{
    const std::string_view field = RawField(recordBytes, dynamicsPlace);
    if (const int number = UnsignedField(field); number >= 0) {
        return DynamicsValue(kind, number, value);
    }
    return CompileDynamics(kind, field, caller, value);
}

// Dashes take off the ticks of earlier items, so the same text means
// something else at every place.
bool DependsOnEarlierItems(std::string_view recordBytes)
{
    const std::string_view adjustment = TrackRecordField(recordBytes, adjustmentPlace);
    return !adjustment.empty() && std::all_of(adjustment.begin(), adjustment.end(), [](char c) { return c == '-'; });
}

}  // namespace

TrackRecordCompiler::Key TrackRecordCompiler::KeyOf(std::string_view recordBytes)
{
    Key key;
    std::memcpy(&key.first, recordBytes.data(), 8);
    std::memcpy(&key.second, recordBytes.data() + 8, 8);
    std::memcpy(&key.third, recordBytes.data() + 16, 4);
    return key;
}

TrackRecordCompiler::Slot& TrackRecordCompiler::SlotOf(const Key& key)
{
    std::uint64_t hash = key.first ^ (key.second * 0x9E3779B97F4A7C15ULL) ^ (std::uint64_t{key.third} << 29);
    hash *= 0xBF58476D1CE4E5B9ULL;
    std::size_t index = static_cast<std::size_t>(hash >> 52) & (slotCount - 1);
    // Never full (see mostRemembered), so the probe ends at the key or a free slot.
    while (slots[index].used && !slots[index].Holds(key)) {
        index = (index + 1) & (slotCount - 1);
    }
    return slots[index];
}

void TrackRecordCompiler::StartOver(const CompileContext& context)
{
    slots.assign(slotCount, Slot{});
    remembered = 0;
    ppqn = context.ppqn;
    adjustFactor = context.adjustFactor;
}

void TrackRecordCompiler::Remember(std::string_view recordBytes, const CompileResult& compiled)
{
    // Compiled from no carried fraction; one that leaves a fraction behind
    // gives other ticks after a different carry.
    if (!compiled.Ok() || !compiled.work.tickRemainder.IsZero() || remembered >= mostRemembered ||
        DependsOnEarlierItems(recordBytes)) {
        return;
    }
    const Key key = KeyOf(recordBytes);
    Slot& slot = SlotOf(key);
    slot.first = key.first;
    slot.second = key.second;
    slot.third = key.third;
    slot.ticks = static_cast<std::int32_t>(compiled.work.workTicks);
    slot.itemKey = static_cast<std::int16_t>(compiled.work.workKey);
    slot.value = static_cast<std::int16_t>(compiled.work.workValue);
    slot.kind = static_cast<std::uint8_t>(compiled.work.kind);
    slot.used = true;
    ++remembered;
}

CompileResult TrackRecordCompiler::Compile(std::string_view recordBytes, const CompileContext& context)
{
    // One result throughout, built in the caller's place: the record's
    // values are written once, not copied out of a second result.
    CompileResult result;
    if (recordBytes.size() != trackRecordSize || context.caller != CompileCaller::RecalculateTracks ||
        !context.tickRemainder.IsZero()) {
        result = CompileItem(ViewTrackRecord(recordBytes), context);
        return result;
    }
    KeepTo(context);
    const Slot& slot = SlotOf(KeyOf(recordBytes));
    if (!slot.used) {
        result = CompileItem(ViewTrackRecord(recordBytes), context);
        Remember(recordBytes, result);
        return result;
    }
    result.work.kind = static_cast<ItemKind>(slot.kind);
    result.work.workKey = slot.itemKey;
    result.work.workTicks = slot.ticks;
    result.work.workValue = slot.value;
    result.work.tickRemainder = context.tickRemainder;
    const std::optional<int> bar = BarOf(recordBytes, context.caller);
    if (!bar || !DynamicsOf(result.work.kind, recordBytes, context.caller, result.work.workValue)) {
        // The full compile names the field at fault, in screen order.
        result = CompileItem(ViewTrackRecord(recordBytes), context);
        return result;
    }
    result.work.workBar = *bar;
    return result;
}

}  // namespace sorvanta
