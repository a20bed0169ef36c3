#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvanta {

// Leading and trailing blanks removed.
std::string_view TrimBlanks(std::string_view text);

// What counts as a number in an entry field or a track record: blanks around
// it, an optional "+" or "-", digits with an optional decimal fraction
// ("12", "-5", "2.5", ".5"). No exponent, no thousands separators.
std::optional<double> ParseNumeric(std::string_view text);

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double value);

}  // namespace sorvanta
