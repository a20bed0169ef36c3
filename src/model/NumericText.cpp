#include "model/NumericText.h"

#include <charconv>
#include <cmath>

namespace sorvanta {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> ParseNumeric(std::string_view text)
{
    text = TrimBlanks(text);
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
    if (digits == 0) {
        return std::nullopt;
    }
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    // Whole numbers of up to 15 digits, nearly every number in a track file,
    // are exact in a double: add up their digits without the general reader.
    if (!point && digits <= 15) {
        std::int64_t whole = 0;
        for (const char c : text.substr(text.front() == '-' ? 1 : 0)) {
            whole = whole * 10 + (c - '0');
        }
        return static_cast<double>(text.front() == '-' ? -whole : whole);
    }
    // Plain decimal otherwise; from_chars reads it exactly, without the
    // locale and without a copy.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

std::int64_t RoundHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace sorvanta
