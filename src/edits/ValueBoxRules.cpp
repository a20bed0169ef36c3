/*
 * Provides checks for number boxes and the set of boxes that describes a ramp. The two box rules
 * return nothing for an acceptable text, or a refusal that names the box and the message.
 * AddRampBoxes gives its boxes rules that look at the check box when they run, so only the boxes
 * of the way in use are checked. Its change handler calls FollowPercentCheck, which empties the
 * boxes of the way not in use.
 */
#include "edits/ValueBoxRules.h"

#include "edits/DialogInteger.h"
#include "model/NumericText.h"

namespace sorvanta {

std::optional<FieldRefusal> NumberBoxFrom(const DialogForm& form, const char* box, const std::string& caption,
                                          int lowest, int highest)
{
    const auto value = ParseNumeric(form.Value(box));
    // Text that is no number yields no value and is refused before the comparison. Both limits
    // belong to the range: with 1 to 127, "127" passes and "0" is refused.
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
    // The handler hears of changes to other fields too; without this test, typing in a box would
    // clear it or its neighbours.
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

void AddRampBoxes(DialogForm& form, const RampBoxHelp& help, int lowest, int highest)
{
    static constexpr const char* percentCheck = "chkPercent";
    static constexpr const char* percent = "txtPercent";
    static constexpr const char* fromValue = "txtFromValue";
    static constexpr const char* toValue = "txtToValue";
    auto rampEnd = [lowest, highest](const char* box, const char* label) {
        // The rule outlives this call, so it holds the box, label and limits by value. While
        // Percent is ticked it passes at once, because the two end boxes have been emptied.
        return [=](const DialogForm& form) {
            return form.Checked(percentCheck) ? std::nullopt : NumberBoxFrom(form, box, label, lowest, highest);
        };
    };
    DialogField& check = form.AddCheck(percentCheck, "Percent");
    check.help = help.percent;
    DialogField& amount = form.AddText(percent, "");
    amount.optionName = "percent-value";
    amount.help = help.percentValue;
    amount.sameRow = true;
    amount.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        return form.Checked(percentCheck) ? NumberBox(form, percent, "Percent") : std::nullopt;
    };
    DialogField& first = form.AddText(fromValue, "From Value");
    first.help = help.from;
    first.rule = rampEnd(fromValue, "From Value");
    DialogField& last = form.AddText(toValue, "To Value");
    last.help = help.to;
    last.rule = rampEnd(toValue, "To Value");
    // Assigning replaces a change handler the form already had.
    form.onChange = [](DialogForm& form, std::size_t changed) {
        FollowPercentCheck(form, changed, percentCheck, percent, fromValue, toValue);
    };
}

}  // namespace sorvanta
