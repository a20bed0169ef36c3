#pragma once

#include <string>
#include <vector>

#include "ports/Platform.h"

namespace sorvanta {

// "Sorvanta 3.0", the About window's heading line.
std::string AboutHeading();

// The About window's system information, one item per line: the system and
// its version, the processor, the mode, free memory, the largest free block
// and the system resources. A value the system cannot give leaves its line
// ending after the caption.
std::vector<std::string> AboutSystemLines(const SystemInformation& info);

// Kilobytes with a comma between thousands: "1,234,567".
std::string GroupThousands(long number);

}  // namespace sorvanta
