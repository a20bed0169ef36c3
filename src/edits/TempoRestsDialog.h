#pragma once

#include "edits/KeptBoxes.h"
#include "edits/TempoRests.h"

namespace sorvanta {

class DialogForm;

// The dialog frmCCPrep of Set Up Rests for a Series of Tempos.
namespace TempoRestsDialog {

inline constexpr const char* caption = "Series of Tempos Prep";
inline constexpr const char* fromBar = "txtFromBar";
inline constexpr const char* toBar = "txtToBar";
inline constexpr const char* restValue = "txtRestValue";
inline constexpr const char* restsPerBar = "txtRestsPerBar";

// The form; Rest Value and # Rests per Bar start as last left (kept).
DialogForm Form(const KeptBoxes& kept);
void Keep(const DialogForm& form, KeptBoxes& kept);

TempoRestsParams Params(const DialogForm& form);

// The Rest Value box's check: a note-value letter alone, dotted ("q."), or
// followed by a tuplet number ("e3").
bool IsRestValueText(std::string_view text);

}  // namespace TempoRestsDialog

}  // namespace sorvanta
