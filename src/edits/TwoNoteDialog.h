#pragma once

#include <optional>
#include <string>

#include "edits/BarRangeFields.h"
#include "edits/TwoNotePattern.h"

namespace sorvanta {

class DialogForm;

// The dialog frmTwoNote of Set up a 2 Note Pattern, every box empty when shown.
namespace TwoNoteDialog {

inline constexpr const char* fromBar = fromBarField;
inline constexpr const char* toBar = toBarField;
inline constexpr const char* noteName1 = "txtNoteName1";
inline constexpr const char* octave1 = "txtOctave1";
inline constexpr const char* noteName2 = "txtNoteName2";
inline constexpr const char* octave2 = "txtOctave2";
inline constexpr const char* noteValue = "txtNoteValue";
inline constexpr const char* notesPerBar = "txtNotesPerBar";

// A note name as the dialog spells it: trimmed, the first letter a capital
// and a second "B" a flat "b"; nothing unless that is one of the 24 note
// names or "R".
std::optional<std::string> PatternNoteName(const std::string& text);
// A note value as the dialog takes it: the first letter lower-cased; one
// letter of "xwhqestzy", alone, dotted once ("q.") or with a tuplet number
// ("q3"); nothing for anything else.
std::optional<std::string> PatternNoteValue(const std::string& text);

DialogForm Form();

// What an accepted form asks for; the tracks are the caller's.
TwoNotePatternParams Params(const DialogForm& form);

}  // namespace TwoNoteDialog

}  // namespace sorvanta
