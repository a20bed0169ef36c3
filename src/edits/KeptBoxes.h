#pragma once

#include <initializer_list>
#include <map>
#include <string>

namespace sorvanta {

class DialogForm;

// Boxes a dialog keeps from one showing to the next, as a window that is
// hidden rather than closed would: their last texts, by "form.box".
using KeptBoxes = std::map<std::string, std::string>;  // as Session::keptBoxes

// The kept texts become the boxes' values when the form is next shown.
void RecallKeptBoxes(DialogForm& form, const KeptBoxes& kept, std::initializer_list<const char*> boxes);
// What the boxes hold now, for the next showing.
void KeepBoxes(const DialogForm& form, KeptBoxes& kept, std::initializer_list<const char*> boxes);

}  // namespace sorvanta
