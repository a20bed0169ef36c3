/*
 * Turns a failed file write into one sentence for the user and shows it in a message box.
 */
#include "commands/ShowWriteFailure.h"

#include <cstring>

#include "ports/UserInterface.h"

namespace sorvanta {

std::string WriteFailureText(const FileWriteResult& result)
{
    if (result.readOnly) {
        return result.file + " is read-only";
    }
    // With error number 0 there is no system text to look up, so the result's own reason is shown.
    const std::string reason = result.errorNumber != 0 ? std::strerror(result.errorNumber) : result.reason;
    return "Could not write " + result.file + ": " + reason;
}

void ShowWriteFailure(UserInterface& ui, const FileWriteResult& result, const std::string& title)
{
    ui.ShowMessage(WriteFailureText(result), title, MessageIcon::Exclamation);
}

}  // namespace sorvanta
