#pragma once

#include <string>

namespace sorvanta {

// What the writer reads from the dialog once it has closed, after OK and
// after Cancel alike. Texts are Latin-1 bytes.
struct MidiFileChoices {
    std::string copyright;
    std::string title;
    bool activeSenseOn = false;
    std::string activeSenseInterval;  // as typed; the writer checks its range
};

}  // namespace sorvanta
