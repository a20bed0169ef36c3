#pragma once

#include <optional>
#include <string>

#include "ports/DialogForm.h"

namespace sorvanta {

// OK rules the value dialogs share.

// The box holds a number from lowest to highest, else the focus goes to it
// with "CAPTION must be a number from LOWEST to HIGHEST."
std::optional<FieldRefusal> NumberBoxFrom(const DialogForm& form, const char* box, const std::string& caption,
                                          int lowest, int highest);

// The box holds a number of any size or sign, else "CAPTION must be a number."
std::optional<FieldRefusal> NumberBox(const DialogForm& form, const char* box, const std::string& caption);

// Ticking the check box empties the boxes of the other way to give the
// values and puts the focus into its own box; clearing it empties its own
// box and puts the focus into the first of the others. For onChange.
void FollowPercentCheck(DialogForm& form, std::size_t changed, const char* check, const char* percentBox,
                        const char* fromBox, const char* toBox);

// What the boxes of a ramp tell the user in the command line's --help.
struct RampBoxHelp {
    const char* percent;
    const char* percentValue;
    const char* from;
    const char* to;
};

// The boxes of a ramp that a percentage may replace, named as both value
// dialogs name them: chkPercent with its box txtPercent beside it, then
// txtFromValue and txtToValue, each a number from
// lowest to highest unless Percent is ticked; ticking follows
// FollowPercentCheck.
void AddRampBoxes(DialogForm& form, const RampBoxHelp& help, int lowest, int highest);

}  // namespace sorvanta
