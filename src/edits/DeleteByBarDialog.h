#pragma once

#include "edits/BarRangeFields.h"
#include "edits/DeleteByBar.h"

namespace sorvanta {

class DialogForm;

// The dialog frmDeletebyBar of Delete by Bar: the bars and an optional beat
// window, every box empty and Beat Value "q" when shown.
namespace DeleteByBarDialog {

inline constexpr const char* fromBar = fromBarField;
inline constexpr const char* toBar = toBarField;
inline constexpr const char* startingBeat = "txtStartingBeat";
inline constexpr const char* noBeats = "txtNoBeats";
inline constexpr const char* beatValue = "txtBeatValue";

DialogForm Form();

// What an accepted form asks for; the tracks are the caller's.
DeleteByBarParams Params(const DialogForm& form);

}  // namespace DeleteByBarDialog

}  // namespace sorvanta
