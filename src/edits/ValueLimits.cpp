/*
 * Brings computed values into a closed range and counts those that had to be moved.
 */
#include "edits/ValueLimits.h"

namespace sorvanta {

int ValueClamp::Hold(std::int64_t value)
{
    if (value < limits.lowest) {
        ++held;
        return limits.lowest;
    }
    if (value > limits.highest) {
        ++held;
        return limits.highest;
    }
    // The cast loses nothing, as the value now lies between two int limits.
    return static_cast<int>(value);
}

std::string ValueClamp::Note() const
{
    if (held == 0) {
        return {};
    }
    const std::string range = std::to_string(limits.lowest) + " to " + std::to_string(limits.highest);
    return held == 1 ? "1 value was held within " + range
                      : std::to_string(held) + " values were held within " + range;
}

}  // namespace sorvanta
