#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/CompileItem.h"

namespace sorvanta {

// Compiles the 27-byte records of track files as RecalculateTracks does,
// with exactly the result CompileItem gives. A piece repeats a few note
// names, octaves, note values and adjustments over and over: what those
// four columns compile to is remembered by their bytes, so a record seen
// before costs a lookup plus its bar and dynamics. A record whose ticks
// depend on the items before it (an adjustment of dashes, a fraction of a
// tick carried in) or that is refused is always compiled in full.
class TrackRecordCompiler {
public:
    CompileResult Compile(std::string_view recordBytes, const CompileContext& context);

private:
    // The bytes of the four columns, as three words.
    struct Key {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        std::uint32_t third = 0;

        bool operator==(const Key&) const = default;
    };
    // Two to a cache line: a lookup that misses the nearest cache costs one
    // line from the next.
    struct alignas(32) Slot {
        std::uint64_t first = 0;  // the key, as in Key
        std::uint64_t second = 0;
        std::uint32_t third = 0;
        std::int32_t ticks = 0;
        std::int16_t itemKey = 0;
        std::int16_t value = 0;  // what the note name gives before the dynamics
        std::uint8_t kind = 0;   // an ItemKind
        bool used = false;

        bool Holds(const Key& key) const { return first == key.first && second == key.second && third == key.third; }
    };
    static_assert(sizeof(Slot) == 32);
    static constexpr std::size_t slotCount = 4096;
    // Past this the table stops taking new texts: a lookup stays short.
    static constexpr std::size_t mostRemembered = slotCount * 3 / 4;

    static Key KeyOf(std::string_view recordBytes);
    Slot& SlotOf(const Key& key);
    void Remember(std::string_view recordBytes, const CompileResult& compiled);
    // The remembered values hold for one resolution and adjustment factor.
    void KeepTo(const CompileContext& context)
    {
        if (slots.empty() || context.ppqn != ppqn || context.adjustFactor != adjustFactor) {
            StartOver(context);
        }
    }
    void StartOver(const CompileContext& context);

    std::vector<Slot> slots;
    std::size_t remembered = 0;
    int ppqn = 0;
    int adjustFactor = 0;
};

}  // namespace sorvanta
