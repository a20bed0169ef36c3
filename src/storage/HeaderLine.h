#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

struct PieceHeader;

// Line 1 of a header file: the ten piece values separated by commas, text
// in double quotes, numbers in decimal. A double quote inside a text is
// written twice, as comma-separated files usually do.
std::string FormatHeaderLine(const PieceHeader& header, const std::string& fileDirectory);

// Reads line 1 (without its line end) into header, exactly as stored, zeros
// included. Returns the reason when the line is damaged; header is then
// partly filled and must not be used.
[[nodiscard]] std::optional<std::string> ParseHeaderLine(std::string_view line, PieceHeader& header);

// Line 1 of an older product's header file: the same ten values followed by
// two whole numbers of its own, which are checked and dropped.
[[nodiscard]] std::optional<std::string> ParseOldHeaderLine(std::string_view line, PieceHeader& header);

}  // namespace sorvanta
