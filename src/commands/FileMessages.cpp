/*
 * Tells the user, in an exclamation message box, that no file is open.
 */
#include "commands/FileMessages.h"

#include "ports/UserInterface.h"

namespace sorvanta {

void ShowNoFileOpen(UserInterface& ui)
{
    ui.ShowMessage(NoFileOpenText, NoFileOpenTitle, MessageIcon::Exclamation);
}

}  // namespace sorvanta
