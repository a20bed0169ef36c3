#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/CompiledItem.h"

namespace sorvanta {

// One compiled item in a header file: track (2), key (3), ticks (8),
// value (3) and bar (4), each in decimal padded on the left with zeros.
inline constexpr std::size_t headerRecordLength = 20;
inline constexpr std::size_t headerRecordsPerLine = 13;

struct HeaderRecord {
    int track = 0;
    CompiledItem item;
};

// Writes the 20 characters of the record at out, each field zero-padded to
// its width (a negative value keeps its sign inside the width). False when
// a value does not fit its field; out is then partly written.
[[nodiscard]] bool FormatHeaderRecord(char* out, int track, const CompiledItem& item);

// What does not fit in a record FormatHeaderRecord refused: the first field
// whose value is too wide, with the value and the width.
std::string HeaderRecordMisfit(int track, const CompiledItem& item);

// Reads the 20 characters of one record. Returns the reason when they are
// not a record. Ticks written with a fraction are rounded to the nearest tick.
[[nodiscard]] std::optional<std::string> ParseHeaderRecord(std::string_view text, HeaderRecord& record);

}  // namespace sorvanta
