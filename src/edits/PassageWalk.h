#pragma once

#include <vector>

#include "edits/PassageRange.h"

namespace sorvanta {

class PassageTables;

// The walk over a located passage: every track with a range in the given
// occurrence, in ascending track order, leaving out empty ranges. Only that occurrence is edited; the
// earlier ones were located only to find where it begins.
std::vector<PassageRange> WalkPassage(const PassageTables& tables, int occurrence);

}  // namespace sorvanta
