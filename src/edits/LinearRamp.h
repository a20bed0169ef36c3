#pragma once

#include <cstdint>

namespace sorvanta {

// The k-th (from 0) of n values spread evenly from `from` to `to`:
// from + (to - from) x k / (n - 1), computed exactly in integers and rounded
// to the nearest whole number, an exact half upwards. The last value is `to`
// itself, whatever n is; a single value is `from`.
int RampValue(int from, int to, int k, int n);

// a / b rounded down (towards minus infinity), for b > 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b);

}  // namespace sorvanta
