#include "edits/ValueLimits.h"

namespace sorvanta {

int ValueClamp::Hold(std::int64_t value)
{
    if (value < limits_.lowest) {
        ++held_;
        return limits_.lowest;
    }
    if (value > limits_.highest) {
        ++held_;
        return limits_.highest;
    }
    return static_cast<int>(value);
}

std::string ValueClamp::Note() const
{
    if (held_ == 0) {
        return {};
    }
    const std::string range = std::to_string(limits_.lowest) + " to " + std::to_string(limits_.highest);
    return held_ == 1 ? "1 value was held within " + range
                      : std::to_string(held_) + " values were held within " + range;
}

}  // namespace sorvanta
