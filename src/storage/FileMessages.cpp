/*
 * Shows a fixed notice with an exclamation icon through the caller's UserInterface.
 */
#include "storage/FileMessages.h"

#include "app/UserInterface.h"

namespace sorvanta {

void ShowNoFileOpen(UserInterface& ui)
{
    ui.ShowMessage(NoFileOpenText, NoFileOpenTitle, MessageIcon::Exclamation);
}

}  // namespace sorvanta
