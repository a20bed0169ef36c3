/*
 * Checks the whole text against the allowed form before converting it, so from_chars never meets
 * an exponent or trailing characters.
 */
#include "model/NumericText.h"

#include <charconv>

namespace sorvanta {

std::optional<double> ParseDecimalNumber(std::string_view text)
{
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        ++p;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text, a lone sign and a lone point; past here the text has a first
    // character to look at.
    if (digits == 0) {
        return std::nullopt;
    }
    // from_chars takes a leading "-" but not a "+".
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    // from_chars reads a plain decimal exactly, without the locale and
    // without a copy.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

}  // namespace sorvanta
