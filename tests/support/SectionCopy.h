#pragma once

#include <string>

#include "edits/CopySection.h"

namespace sorvanta::testing {

// Copy a Section of bars fromBar..toBar of the tracks given ("0110..."),
// placed by mode at atBar (Insert and Replace).
inline CopySectionParams SectionOf(const std::string& tracks, int fromBar, int toBar, CopyMode mode, int atBar = 0)
{
    CopySectionParams params;
    params.trackSelection = tracks;
    params.passage.rangeFrom = fromBar;
    params.passage.rangeTo = toBar;
    params.mode = mode;
    params.atBar = atBar;
    return params;
}

}  // namespace sorvanta::testing
