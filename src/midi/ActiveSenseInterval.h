#pragma once

#include <optional>
#include <string_view>

namespace sorvanta {

inline constexpr int MaxActiveSenseInterval = 32767;

// The interval offered in the dialog: the whole part of ppqn x 1.08, in
// integers so that no rounding of 1.08 loses a tick.
int DefaultActiveSenseInterval(int ppqn);

// The interval typed in txtActiveSense, rounded, when it is 1 to 32767: a
// zero interval would never reach the end of the piece.
[[nodiscard]] std::optional<int> ParseActiveSenseInterval(std::string_view text);

}  // namespace sorvanta
