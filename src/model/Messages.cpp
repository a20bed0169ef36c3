/*
 * Builds the model's messages that contain a track or item number, inserting the numbers as plain
 * decimals.
 */
#include "model/Messages.h"

namespace sorvanta::modeltext {

std::string CapacityReached(int track)
{
    return "MAXIMUM CAPACITY FOR TRACK " + std::to_string(track) +
           " HAS BEEN REACHED. Use Miscellaneous,Set Parameters to try to increase capacity.";
}

std::string DataError(int track, int item)
{
    return "Error in data on Track " + std::to_string(track) + ", Item " + std::to_string(item);
}

}  // namespace sorvanta::modeltext
