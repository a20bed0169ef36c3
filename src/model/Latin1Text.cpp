/*
 * Converts UTF-8 to Latin-1 in two steps: the whole text is decoded to code points, then each is
 * narrowed to one byte. A single malformed sequence makes the decoding fail, and the input is then
 * returned byte for byte.
 */
#include "model/Latin1Text.h"

#include <optional>

namespace sorvanta {
namespace {

// The code points of a UTF-8 text, or nothing when it is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        // The mask drops the length bits of the lead byte. For C3 A9 the length is 2, C3 & 1F
        // leaves 3, and (3 << 6) | 29 gives E9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = (point << 6) | (next & 0x3F);
        }
        points += point;
        i += static_cast<std::size_t>(length);
    }
    return points;
}

}  // namespace

std::string Latin1FromUtf8(std::string_view text)
{
    const auto points = DecodeUtf8(text);
    if (!points) {
        return std::string(text);
    }
    std::string latin1;
    latin1.reserve(points->size());
    for (char32_t point : *points) {
        latin1 += point <= 0xFF ? static_cast<char>(point) : '?';
    }
    return latin1;
}

}  // namespace sorvanta
