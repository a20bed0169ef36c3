#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// Texts of the entry fields. What counts as a number is the model's
// ParseNumeric (model/NumericText.h).

// The whole number a numeric field stands for, halves rounded to even.
[[nodiscard]] std::optional<long> WholeValue(std::string_view text);

std::string Trimmed(std::string_view text);
std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);

}  // namespace sorvanta
