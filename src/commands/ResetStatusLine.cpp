/*
 * Sets both status panels and the busy state together, so that each function fully replaces what
 * the other one left.
 */
#include "commands/ResetStatusLine.h"

#include "commands/CommandMessages.h"
#include "ports/UserInterface.h"

namespace sorvanta {

void ResetStatusLine(UserInterface& ui)
{
    ui.SetStatus(1, "");
    ui.SetStatus(2, commandtext::ResetStatusInstruction);
    ui.SetBusy(false);
}

void ShowProgress(UserInterface& ui, const std::string& progressText)
{
    ui.SetStatus(1, "");
    ui.SetStatus(2, progressText);
    ui.SetBusy(true);
}

}  // namespace sorvanta
