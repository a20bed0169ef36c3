#pragma once

#include <optional>

namespace sorvanta {

struct Piece;

// Looks on a track for the beginning of the next occurrence of a bar after
// position `start`, by the compiled bar numbers, wrapping to item 1 once.
// An item only counts as a beginning when an item of another bar came
// before it in this scan; item 1 counts only when the scan started at
// item 1 (or after the last item) and no later beginning exists. A scan
// that comes back to its start ends as not found.
[[nodiscard]] std::optional<int> FindBar(const Piece& piece, int track, int start, int bar);

}  // namespace sorvanta
