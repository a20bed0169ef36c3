#include "edits/ValueBoxRules.h"

#include "edits/DialogInteger.h"
#include "model/NumericText.h"

namespace sorvanta {

std::optional<FieldRefusal> NumberBoxFrom(const DialogForm& form, const char* box, const std::string& caption,
                                          int lowest, int highest)
{
    const auto value = ParseNumeric(form.Value(box));
    if (value && *value >= lowest && *value <= highest) {
        return std::nullopt;
    }
    return FieldRefusal{box,
                        caption + " must be a number from " + std::to_string(lowest) + " to " +
                            std::to_string(highest) + ".",
                        false};
}

std::optional<FieldRefusal> NumberBox(const DialogForm& form, const char* box, const std::string& caption)
{
    if (IsNumericText(form.Value(box))) {
        return std::nullopt;
    }
    return FieldRefusal{box, caption + " must be a number.", false};
}

void FollowPercentCheck(DialogForm& form, std::size_t changed, const char* check, const char* percentBox,
                        const char* fromBox, const char* toBox)
{
    if (changed != form.IndexOf(check)) {
        return;
    }
    if (form.Checked(check)) {
        form.Field(fromBox).value.clear();
        form.Field(toBox).value.clear();
        form.focusRequest = percentBox;
    } else {
        form.Field(percentBox).value.clear();
        form.focusRequest = fromBox;
    }
}

}  // namespace sorvanta
