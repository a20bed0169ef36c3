#pragma once

#include <optional>
#include <string>
#include <vector>

#include "edits/PassageRange.h"

namespace sorvanta {

class PassageSource;
class UserInterface;
struct PassageSelection;

// Turns a passage as a dialog describes it into the item range of every
// track an edit works on, in ascending track order. By Bar: the bar range
// located on the tracks of trackSelection (see LocatePassageByBars), then
// narrowed to the beat window when there is one. By Item: items rangeFrom
// to rangeTo of the lowest selected track alone, whatever the repeat number,
// cut to the items the track has. Nothing, after the message, when the bar
// range is not there or a file cannot be read.
[[nodiscard]] std::optional<std::vector<PassageRange>> LocatePassage(PassageSource& source,
                                                                     const PassageSelection& selection,
                                                                     const std::string& trackSelection,
                                                                     UserInterface& ui);

// The lowest-numbered track of a selection, 0 when none is chosen.
int FirstSelectedTrack(const std::string& trackSelection);

}  // namespace sorvanta
