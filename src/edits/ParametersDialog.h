#pragma once

#include <string>
#include <string_view>

#include "edits/ReviseParameters.h"

namespace sorvanta {

class DialogForm;
class UserInterface;

// The Revise Parameters dialog frmParameters: the passage panel and three
// replacements, each taking part when its box is ticked.
namespace ParametersDialog {

inline constexpr const char* caption = "Revise Parameters";
inline constexpr const char* noteCheck = "chkNote";
inline constexpr const char* note = "txtNote";
inline constexpr const char* octaveCheck = "chkOctave";
inline constexpr const char* octave = "txtOctave";
inline constexpr const char* durationCheck = "chkDuration";
inline constexpr const char* duration = "txtDuration";

DialogForm Form(const std::string& trackSelection, UserInterface& ui);

// What an accepted form asks for; the tracks are the caller's.
ReviseParametersParams Params(const DialogForm& form);

// A note name as the note box shows what is typed: capitals, except a "B"
// typed second, which is a flat ("eb" -> "Eb", "bb" -> "Bb").
std::string NoteBoxText(std::string_view typed);

// The duration box's check: a note-value letter, then letters, dots and
// digits where each may follow the one before (a digit after a letter or a
// digit, a dot after a letter or a dot). The compiler must take the text
// too, so that no revised item is left that will not compile.
bool IsDurationText(std::string_view text);

}  // namespace ParametersDialog

}  // namespace sorvanta
