#pragma once

#include "edits/RandomizePassage.h"

namespace sorvanta {

class DialogForm;
class UserInterface;

// The Randomize a Passage dialog frmRandom: the one track, the passage
// panel, what is scattered, the two limits and an optional seed.
namespace RandomDialog {

inline constexpr const char* caption = "Randomize a Passage";
inline constexpr const char* track = "txtTrack";
inline constexpr const char* mode = "fraMode";
inline constexpr const char* dynamics = "optDynamics";
inline constexpr const char* tempo = "optAdjustment";
inline constexpr const char* lower = "txtLower";
inline constexpr const char* upper = "txtUpper";
inline constexpr const char* seed = "txtSeed";

// The form for a piece of trackCount tracks, the Track box starting at
// currentTrack.
DialogForm Form(int trackCount, int currentTrack, UserInterface& ui);

// What an accepted form asks for.
RandomizeParams Params(const DialogForm& form);

}  // namespace RandomDialog

}  // namespace sorvanta
