#pragma once

#include <string>

namespace sorvanta::messages {

inline constexpr const char* spaceLimitationTitle = "Space Limitation";
inline constexpr const char* dataErrorTitle = "Data Error";
// When the piece's tables cannot be had (exclamation icon).
inline constexpr const char* outOfMemoryText = "Reduce the number of items and/or tracks under Miscellaneous";
inline constexpr const char* outOfMemoryTitle = "Out of Memory Error";

// "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set
// Parameters to try to increase capacity." (stop icon, spaceLimitationTitle)
std::string CapacityReached(int track);

// "Error in data on Track 2, Item 5" (exclamation icon, dataErrorTitle)
std::string DataError(int track, int item);

}  // namespace sorvanta::messages
