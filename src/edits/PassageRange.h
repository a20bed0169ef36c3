#pragma once

#include <vector>

namespace sorvanta {

// Items first..last of one track: the part of a passage an edit works on.
struct PassageRange {
    int track = 0;
    int first = 0;
    int last = 0;

    int Count() const { return last - first + 1; }
    bool operator==(const PassageRange&) const = default;
};

}  // namespace sorvanta
