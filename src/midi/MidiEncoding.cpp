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

char* EncodeVarLen(char* out, std::uint32_t value)
{
    if (value < 0x80) {  // most delta-times: one byte
        *out++ = static_cast<char>(value);
        return out;
    }
    char groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<char>(value & 0x7F);
        value >>= 7;
    } while (value != 0 && count < 4);
    while (count > 1) {
        *out++ = static_cast<char>(groups[--count] | 0x80);
    }
    *out++ = groups[0];
    return out;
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
        const std::size_t index = position - 1 + length;
        if (position == 0 || index >= bytes.size()) {
            return std::nullopt;
        }
        const auto byte = static_cast<unsigned char>(bytes[index]);
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            if (value > std::numeric_limits<std::int16_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int16_t>(value);
        }
    }
    return std::nullopt;
}

}  // namespace sorvanta
