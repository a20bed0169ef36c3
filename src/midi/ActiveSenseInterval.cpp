/*
 * Computes the default active sense interval and validates a typed one.
 */
#include "midi/ActiveSenseInterval.h"

#include <cmath>

#include "model/LeadingNumber.h"

namespace sorvanta {

int DefaultActiveSenseInterval(int ppqn)
{
    // Widened before multiplying so the product cannot overflow int; 480 gives 51840 / 100 = 518.
    return static_cast<int>(static_cast<long long>(ppqn) * 108 / 100);
}

std::optional<int> ParseActiveSenseInterval(std::string_view text)
{
    const double interval = std::nearbyint(LeadingNumber(text));
    // Tested after rounding, so 0.6 passes as 1.
    if (interval < 1 || interval > MaxActiveSenseInterval) {
        return std::nullopt;
    }
    return static_cast<int>(interval);
}

}  // namespace sorvanta
