/*
 * Repeats an input box until it yields an acceptable number or the user gives up.
 */
#include "commands/AskNumber.h"

#include "model/NumericText.h"
#include "ports/UserInterface.h"

namespace sorvanta {

std::optional<long> AskNumber(UserInterface& ui, const std::string& prompt, const std::string& title,
                              const std::function<bool(double)>& takes)
{
    for (;;) {
        const auto answer = ui.InputBox(prompt, title, "");
        if (!answer || TrimBlanks(*answer).empty()) {
            return std::nullopt;
        }
        if (const auto value = ParseNumeric(*answer); value && takes(*value)) {
            // The check sees the number before rounding: 2.5 is tested as 2.5, then returned as 2.
            return static_cast<long>(RoundHalfEven(*value));
        }
    }
}

}  // namespace sorvanta
