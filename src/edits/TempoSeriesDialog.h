#pragma once

#include "edits/KeptBoxes.h"
#include "edits/TempoSeries.h"

namespace sorvanta {

class DialogForm;
class UserInterface;

// The dialog frmVolume as Set Up a Series of Tempos shows it ("Series of
// Tempos"): the passage panel on track 1, Insert Tempo Items, and a
// percentage or the two ends of the ramp.
namespace TempoSeriesDialog {

inline constexpr const char* caption = "Series of Tempos";
inline constexpr const char* insert = "chkControl";
inline constexpr const char* percentCheck = "chkPercent";
inline constexpr const char* percent = "txtPercent";
inline constexpr const char* fromValue = "txtFromValue";
inline constexpr const char* toValue = "txtToValue";

// The form; Percent and the value boxes start as last left (kept).
DialogForm Form(const KeptBoxes& kept, UserInterface& ui);
void Keep(const DialogForm& form, KeptBoxes& kept);

TempoSeriesParams Params(const DialogForm& form);

}  // namespace TempoSeriesDialog

}  // namespace sorvanta
