#pragma once

#include <string>

namespace sorvanta {

class UserInterface;

// After a command: the first status panel empty, "Select a menu item" in the
// second, the normal pointer.
void ResetStatusLine(UserInterface& ui);

// While a long command runs: its progress text in the second panel, the first
// empty, the hourglass.
void ShowProgress(UserInterface& ui, const std::string& progressText);

}  // namespace sorvanta
