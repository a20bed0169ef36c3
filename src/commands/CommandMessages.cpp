#include "commands/CommandMessages.h"

#include "ports/UserInterface.h"

namespace sorvanta {

void ShowNoFileOpen(UserInterface& ui)
{
    ui.ShowMessage(commandtext::NoFileOpenText, commandtext::NoFileOpenTitle, MessageIcon::Exclamation);
}

}  // namespace sorvanta
