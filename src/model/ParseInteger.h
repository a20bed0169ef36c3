#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvanta {

// A plain decimal integer: an optional "-" or "+" and at least one digit,
// blanks around it allowed, nothing else. Values beyond 64 bits are refused.
[[nodiscard]] std::optional<std::int64_t> ParseInteger(std::string_view text);

// A count as a command line gives it: decimal digits and nothing else (no
// sign, blank, fraction or exponent), from low to high. "12abc", "1e308" and
// " 5" are refused, never read as a part of themselves.
[[nodiscard]] std::optional<std::int64_t> ParseStrictInteger(std::string_view text, std::int64_t low,
                                                             std::int64_t high);

}  // namespace sorvanta
