#include "edits/LinearRamp.h"

namespace sorvanta {

std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    const std::int64_t quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

int RampValue(int from, int to, int k, int n)
{
    if (n <= 1) {
        return from;
    }
    // Adding a rounded step n - 1 times drifts and can stop short of `to`;
    // each value is worked out from its own position instead.
    const std::int64_t steps = n - 1;
    const std::int64_t exact = static_cast<std::int64_t>(from) * steps + static_cast<std::int64_t>(to - from) * k;
    return static_cast<int>(FloorDivide(2 * exact + steps, 2 * steps));
}

}  // namespace sorvanta
