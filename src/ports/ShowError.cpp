#include "ports/ShowError.h"

#include <cstring>

#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

// Room for a path or a short explanation; the system's text comes first.
constexpr std::size_t detailRoom = 200;

}  // namespace

std::string ErrorText(int errorNumber, std::string_view detail)
{
    std::string text = "Error " + std::to_string(errorNumber) + " " + std::strerror(errorNumber);
    if (!detail.empty()) {
        text += ": ";
        if (detail.size() > detailRoom) {
            text.append(detail.substr(0, detailRoom - 3)).append("...");
        } else {
            text.append(detail);
        }
    }
    return text;
}

void ShowError(UserInterface& ui, int errorNumber, std::string_view detail)
{
    ui.ShowMessage(ErrorText(errorNumber, detail), ProgramTitle, MessageIcon::Exclamation);
}

}  // namespace sorvanta
