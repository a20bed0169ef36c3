#pragma once

#include <array>
#include <string>

#include "model/NoteTokens.h"
#include "ports/DialogForm.h"

namespace sorvanta {

// The Options at Note dialog (F7 in the note field): one of six tokens for
// the note field. Enter presses OK here, the dialog's default button.
namespace NoteOptionsDialog {

struct Option {
    const char* controlName;
    const char* caption;
    const char* token;
    const char* description;
};
inline constexpr const char* caption = "Options at Note";
inline constexpr const char* group = "fraOptions";
// Each access key is taken once in the dialog, OK's O and Cancel's C included.
inline constexpr std::array<Option, 6> options = {{
    {"optSusof", "S&USOF", TokenSustainOff, "Sustaining Pedal Off (not needed in continuous pedaling)"},
    {"optSofof", "SO&FOF", TokenSoftOff, "Soft Pedal Off "},
    {"optSosof", "&SOSOF", TokenSostenutoOff, "Sostenuto Pedal Off"},
    {"optEnd", "&END", TokenEnd, "Delete from this item on "},
    {"optTempo", "&TEMPO", TokenTempo, "Tempo Change (Track 1 only)"},
    {"optMeter", "&METER", TokenMeter, "Time Signature (Track 1 only)"},
}};
// Placement after centring, in twips (1 twip = 1/15 pixel at 96 dpi).
inline constexpr int offsetRightTwips = 1000;
inline constexpr int offsetDownTwips = 600;

// Shown with no option selected; OK with none selected does nothing.
DialogForm Form();

// The token of the chosen option, or "" when none is chosen.
std::string Token(const DialogForm& form);

}  // namespace NoteOptionsDialog

}  // namespace sorvanta
