#pragma once

#include <string>

#include "edits/ApplyStaccato.h"

namespace sorvanta {

class DialogForm;
class UserInterface;

// The dialog frmStaccato of Apply Staccato and Reverse Staccato: the common
// passage panel and the frame "Proportion of note".
namespace StaccatoDialog {

inline constexpr const char* proportion = "fraProportion";
inline constexpr const char* oneQuarter = "optOneQuarter";
inline constexpr const char* oneHalf = "optOneHalf";
inline constexpr const char* threeQuarters = "optThreeQuarters";

// The form with the caption of its command. The one-track rule reads
// trackSelection when OK is pressed, so it must outlive the form.
DialogForm Form(const std::string& caption, const std::string& trackSelection, UserInterface& ui);

// What an accepted form asks for; the tracks are the caller's.
StaccatoParams Params(const DialogForm& form);

}  // namespace StaccatoDialog

}  // namespace sorvanta
