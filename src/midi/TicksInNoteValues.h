#pragma once

#include <cstdint>
#include <string>

namespace sorvanta {

// A length in ticks as a musician counts it: "1 e", "1 q.", "1 q3",
// "1 h + 1 e" (the largest values first), in the letters of the note-value
// grammar at ppqn ticks per quarter note. The fewest notes win: 720 ticks at
// 480 are "1 q." rather than "1 q + 1 e". Empty when no sum of plain,
// dotted and triplet values makes exactly that many ticks.
std::string TicksInNoteValues(std::int64_t ticks, int ppqn);

}  // namespace sorvanta
