/*
 * Reads whole decimal numbers in two degrees of strictness: one allows blanks and a sign, the
 * other digits only within a range. Both return nothing rather than a partial or clipped value.
 */
#include "model/ParseInteger.h"

#include <charconv>
#include <limits>

namespace sorvanta {

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error covers no digits and overflow; the end check covers leftovers such as the "abc" of
    // "12abc".
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ParseStrictInteger(std::string_view text, std::int64_t low, std::int64_t high)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Beyond 64 bits is beyond any range; stop before it overflows.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
            // With 922337203685477580 read so far, a next digit 7 still fits as the largest 64-bit
            // value, but an 8 ends here.
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace sorvanta
