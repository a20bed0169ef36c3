#pragma once

#include <string>

namespace sorvanta::messages {

inline constexpr const char* spaceLimitationTitle = "Space Limitation";
inline constexpr const char* dataErrorTitle = "Data Error";

// "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set
// Parameters to try to increase capacity." (stop icon, spaceLimitationTitle)
std::string CapacityReached(int track);

// "Error in data on Track 2, Item 5" (exclamation icon, dataErrorTitle)
std::string DataError(int track, int item);

}  // namespace sorvanta::messages
