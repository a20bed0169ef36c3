#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvanta {

// Leading and trailing blanks removed.
constexpr std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// ParseNumeric for what its whole-number path leaves: fractions, long digit
// runs and text that is no number at all. text is trimmed.
std::optional<double> ParseDecimalNumber(std::string_view text);

// What counts as a number in an entry field or a track record: blanks around
// it, an optional "+" or "-", digits with an optional decimal fraction
// ("12", "-5", "2.5", ".5"). No exponent, no thousands separators.
// Sets value and returns true for a number. Inline, and without an optional
// in between: a track is recompiled by reading three or four numbers per item.
inline bool ReadNumeric(std::string_view text, double& value)
{
    text = TrimBlanks(text);
    // Whole numbers of up to 15 digits, nearly every number in a track file,
    // are exact in a double: read in one pass over the text.
    std::size_t p = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || negative)) {
        ++p;
    }
    const std::size_t first = p;
    std::int64_t whole = 0;
    for (; p < text.size() && p - first < 15 && text[p] >= '0' && text[p] <= '9'; ++p) {
        whole = whole * 10 + (text[p] - '0');
    }
    if (p == text.size() && p > first) {
        value = static_cast<double>(negative ? -whole : whole);
        return true;
    }
    const std::optional<double> decimal = ParseDecimalNumber(text);
    value = decimal.value_or(0);
    return decimal.has_value();
}

// The same as an optional.
inline std::optional<double> ParseNumeric(std::string_view text)
{
    double value = 0;
    if (ReadNumeric(text, value)) {
        return value;
    }
    return std::nullopt;
}

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4). A whole
// number, nearly every number of a track file, is settled without the
// library's rounding call.
inline std::int64_t RoundHalfEven(double value)
{
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) {
            return whole;
        }
    }
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace sorvanta
