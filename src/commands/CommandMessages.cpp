#include "commands/CommandMessages.h"

#include "ports/UserInterface.h"

namespace sorvanta {

void ShowNoFileOpen(UserInterface& ui)
{
    ui.ShowMessage(commandtext::NoFileOpenText, commandtext::NoFileOpenTitle, MessageIcon::Exclamation);
}

std::string commandtext::WroteMidiFile(const std::string& fileName, std::size_t bytes)
{
    return "Wrote " + fileName + " (" + std::to_string(bytes) + " bytes)";
}

std::string commandtext::WroteMidiFileWithPreviousSettings(const std::string& fileName)
{
    return "Wrote " + fileName + " with the previous settings";
}

}  // namespace sorvanta
