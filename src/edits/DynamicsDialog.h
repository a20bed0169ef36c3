#pragma once

#include "edits/EditDynamics.h"
#include "edits/KeptBoxes.h"

namespace sorvanta {

class DialogForm;
class UserInterface;

// The Edit Dynamics dialog frmDynamics: the passage panel, then either a
// percentage or the two ends of a ramp.
namespace DynamicsDialog {

inline constexpr const char* caption = "Edit Dynamics";
inline constexpr const char* percentCheck = "chkPercent";
inline constexpr const char* percent = "txtPercent";
inline constexpr const char* fromValue = "txtFromValue";
inline constexpr const char* toValue = "txtToValue";

// The form; the one-track rule of By Item reads trackSelection at OK, so it
// must outlive the form. The percent and value boxes start as they were
// last left (kept).
DialogForm Form(const std::string& trackSelection, const KeptBoxes& kept, UserInterface& ui);
// The boxes that last from one showing to the next.
void Keep(const DialogForm& form, KeptBoxes& kept);

// What an accepted form asks for; the tracks are the caller's.
EditDynamicsParams Params(const DialogForm& form);

}  // namespace DynamicsDialog

}  // namespace sorvanta
