#pragma once

#include <cstdint>
#include <string_view>

#include "model/TickRemainder.h"

namespace sorvanta {

// No item may last longer than this many ticks.
inline constexpr std::int64_t maximumTicks = 99'999'999;

// A note value is one or more tied components, each a letter of "xwhqestzy",
// up to three dots and an optional tuplet number (digits, not starting with
// 0). The empty text is valid and lasts nothing.
enum class [[nodiscard]] NoteValueResult { Ok, Error };

// Tick mode: adds the length of text in ticks (a quarter note lasts ppqn
// ticks) to workTicks. Each component's fraction of a tick goes into
// tickRemainder, and a whole tick is added as soon as the remainder makes
// one. Error on a syntax error (workTicks and tickRemainder then keep what the
// components before it added) and when workTicks ends above maximumTicks.
NoteValueResult ParseNoteValue(std::string_view text, int ppqn, std::int64_t& workTicks,
                               TickRemainder& tickRemainder);

// Measuring mode: adds the length of text to accumulator in units where a
// component of divisor d (before dots and tuplet) is base / d, so base 8
// measures in quarter notes. No rounding, no upper limit.
NoteValueResult ParseNoteValue(std::string_view text, double base, double& accumulator);

}  // namespace sorvanta
