#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvanta {

// A plain decimal integer: an optional "-" or "+" and at least one digit,
// blanks around it allowed, nothing else. Values beyond 64 bits are refused.
[[nodiscard]] std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace sorvanta
