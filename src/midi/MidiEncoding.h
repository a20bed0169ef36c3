#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// The largest delta-time or length a variable-length quantity holds (4 bytes).
inline constexpr std::int64_t MaxVarLen = 268'435'455;

// Appends value most significant byte first: width 2 gives 2 bytes, any
// width above 2 gives 4. The value must be non-negative and fit the width.
void EncodeBigEndian(std::string& out, std::uint32_t value, int width);

// Appends the standard MIDI variable-length quantity of value (0 to
// MaxVarLen): 7 bits per byte, most significant group first, bit 7 set on
// every byte but the last, in the fewest bytes.
void EncodeVarLen(std::string& out, std::uint32_t value);
// The same at out, which has room for four bytes; returns the end. Inline:
// every note of a piece writes two of them.
inline char* EncodeVarLen(char* out, std::uint32_t value)
{
    if (value >= 1U << 21) {
        *out++ = static_cast<char>(((value >> 21) & 0x7F) | 0x80);
    }
    if (value >= 1U << 14) {
        *out++ = static_cast<char>(((value >> 14) & 0x7F) | 0x80);
    }
    if (value >= 1U << 7) {
        *out++ = static_cast<char>(((value >> 7) & 0x7F) | 0x80);
    }
    *out++ = static_cast<char>(value & 0x7F);
    return out;
}

// Reads a variable-length quantity starting at the 1-based position of bytes.
// Nothing when it runs past the end, is longer than four bytes or does not fit
// a 16-bit integer.
[[nodiscard]] std::optional<std::int16_t> DecodeVarLen(std::string_view bytes, std::size_t position);

}  // namespace sorvanta
