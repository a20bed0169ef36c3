#pragma once

namespace sorvanta {

class DialogForm;

// The From Bar and To Bar boxes of the dialogs that work over whole bars:
// each must be a number, and From Bar not greater than To Bar (that refusal
// puts the focus back in From Bar).
inline constexpr const char* fromBarField = "txtFromBar";
inline constexpr const char* toBarField = "txtToBar";

struct BarRangeTexts {
    const char* toLabel;   // the dialogs differ in how they indent it
    const char* fromHelp;  // what the bar is to this edit, for the command line's help
    const char* toHelp;
};

void AddBarRangeFields(DialogForm& form, const BarRangeTexts& texts);

}  // namespace sorvanta
