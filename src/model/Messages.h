#pragma once

#include <string>

// Texts of the piece model, each written once here.
namespace sorvanta::modeltext {

inline constexpr const char* SpaceLimitationTitle = "Space Limitation";
inline constexpr const char* DataErrorTitle = "Data Error";
// When the piece's tables cannot be had (exclamation icon).
inline constexpr const char* OutOfMemoryText = "Reduce the number of items and/or tracks under Miscellaneous";
inline constexpr const char* OutOfMemoryTitle = "Out of Memory Error";

// "MAXIMUM CAPACITY FOR TRACK 2 HAS BEEN REACHED. Use Miscellaneous,Set
// Parameters to try to increase capacity." (stop icon, SpaceLimitationTitle)
std::string CapacityReached(int track);

// "Error in data on Track 2, Item 5" (exclamation icon, DataErrorTitle)
std::string DataError(int track, int item);

}  // namespace sorvanta::modeltext
