#include "ports/ShowError.h"

#include <cstring>

#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"

namespace sorvanta {

std::string ErrorText(int errorNumber)
{
    return "Error " + std::to_string(errorNumber) + " " + std::strerror(errorNumber);
}

void ShowError(UserInterface& ui, int errorNumber)
{
    ui.ShowMessage(ErrorText(errorNumber), ProgramTitle, MessageIcon::Exclamation);
}

}  // namespace sorvanta
