#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

class UserInterface;

// "Error " + number + " " + the system's text for it, e.g.
// "Error 2 No such file or directory". A detail, when given, follows after
// ": ", cut short so that the message box stays readable.
std::string ErrorText(int errorNumber, std::string_view detail = {});

// The message every command shows for an unexpected failure.
void ShowError(UserInterface& ui, int errorNumber, std::string_view detail = {});

}  // namespace sorvanta
