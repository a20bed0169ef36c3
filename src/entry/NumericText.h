#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// A field counts as numeric when, blanks around it aside, it is a decimal
// number with an optional sign and an optional fraction ("12", "-5", "0.5").
[[nodiscard]] std::optional<double> NumericValue(std::string_view text);

// The whole number a numeric field stands for, halves rounded to even as the
// stored 16-bit values always were.
[[nodiscard]] std::optional<long> WholeValue(std::string_view text);

std::string Trimmed(std::string_view text);
std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);

}  // namespace sorvanta
