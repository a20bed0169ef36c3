#pragma once

#include <string>

namespace sorvanta {

class UserInterface;

// "Error " + number + " " + the system's text for it, e.g.
// "Error 2 No such file or directory".
std::string ErrorText(int errorNumber);

// The message every command shows for an unexpected failure.
void ShowError(UserInterface& ui, int errorNumber);

}  // namespace sorvanta
