/*
 * Converts numbers to and from the byte forms of a MIDI file, appending to a string when writing
 * and returning nothing for unusable input when reading.
 */
#include "midi/MidiEncoding.h"

#include <limits>

namespace sorvanta {

void EncodeBigEndian(std::string& out, std::uint32_t value, int width)
{
    if (width > 2) {
        out += static_cast<char>((value >> 24) & 0xFF);
        out += static_cast<char>((value >> 16) & 0xFF);
    }
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void EncodeVarLen(std::string& out, std::uint32_t value)
{
    char bytes[4];
    out.append(bytes, EncodeVarLen(bytes, value));
}

std::optional<std::int16_t> DecodeVarLen(std::string_view bytes, std::size_t position)
{
    std::int32_t value = 0;
    for (int length = 0; length < 4; ++length) {
        // At position 0 this wraps around, and the next byte's index would be 0, hence the
        // separate test.
        const std::size_t index = position - 1 + length;
        if (position == 0 || index >= bytes.size()) {
            return std::nullopt;
        }
        const auto byte = static_cast<unsigned char>(bytes[index]);
        // Bytes 0x81 0x48 give 1, then 128 + 72 = 200.
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            if (value > std::numeric_limits<std::int16_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int16_t>(value);
        }
    }
    // The fourth byte still announced another one.
    return std::nullopt;
}

}  // namespace sorvanta
