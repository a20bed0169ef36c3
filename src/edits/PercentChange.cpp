/*
 * Multiplies before dividing to lose no precision: 66 at -10 gives 6600 / 110 = 60.
 */
#include "edits/PercentChange.h"

#include <cstdlib>

#include "edits/LinearRamp.h"

namespace sorvanta {

std::int64_t ChangedByPercent(std::int64_t value, int percent)
{
    // Widened before abs, since the lowest int has no positive counterpart.
    const std::int64_t hundredPlus = 100 + std::abs(static_cast<std::int64_t>(percent));
    if (percent >= 0) {
        return FloorDivide(value * hundredPlus, 100);
    }
    return FloorDivide(value * 100, hundredPlus);
}

}  // namespace sorvanta
