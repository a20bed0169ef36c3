#pragma once

#include <cstdint>

namespace sorvanta {

// Control codes stored in CompiledItem::key; notes use 12..119, rests 0.
namespace keys {
inline constexpr int Rest = 0;
inline constexpr int SustainPedal = 128;
inline constexpr int SoftPedal = 129;
inline constexpr int Tempo = 130;
inline constexpr int Locate = 131;
inline constexpr int SostenutoPedal = 132;
inline constexpr int Meter = 140;
}  // namespace keys

// One item as numbers, as the MIDI writer and the balance check use it.
struct CompiledItem {
    std::int16_t key = 0;
    std::int32_t ticks = 0;
    std::int16_t value = 0;
    std::int16_t bar = 0;

    bool operator==(const CompiledItem&) const = default;
};

}  // namespace sorvanta
