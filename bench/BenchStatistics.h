#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace sorvanta::bench {

// The value which (1, 2 or 3) quarters of the way up the values, sorted.
inline double Quartile(std::vector<double> values, int which)
{
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<std::size_t>(which) / 4];
}

inline double Median(std::vector<double> values) { return Quartile(std::move(values), 2); }

}  // namespace sorvanta::bench
