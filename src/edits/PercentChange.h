#pragma once

#include <cstdint>

namespace sorvanta {

// A value changed by a percentage: value x (1 + p/100) for p above 0, and
// value / (1 + |p|/100) for p below 0, so that +10 and then -10 come back
// close to the start; rounded down as the dialogs always have. Worked out
// in integers, so 60 +10% is 66 exactly.
std::int64_t ChangedByPercent(std::int64_t value, int percent);

}  // namespace sorvanta
