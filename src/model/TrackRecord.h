#pragma once

#include <string>

namespace sorvanta {

// One item exactly as the user typed it; the text is the authoritative form
// of the piece. Fields are kept trimmed in memory and padded only on disk.
struct TrackRecord {
    std::string noteName;
    std::string octave;
    std::string noteValue;
    std::string adjustment;
    std::string dynamics;
    std::string bar;

    bool operator==(const TrackRecord&) const = default;
};

}  // namespace sorvanta
