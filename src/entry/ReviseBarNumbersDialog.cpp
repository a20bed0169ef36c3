/*
 * Builds the form that asks for a run of items and a bar number or offset, and turns the filled
 * form into a BarRevision. The chosen option decides how the two lower boxes are labelled, checked
 * and read, so the rules look it up each time they run. Revision relies on those rules having
 * passed, as it checks nothing itself.
 */
#include "entry/ReviseBarNumbersDialog.h"

#include "entry/FieldText.h"

namespace sorvanta::ReviseBarNumbersDialog {
namespace {

// Bounds what may be typed, in both directions because an offset can be negative. ReviseBarNumbers
// checks the resulting bars more narrowly: -5000 passes here as a bar number but is refused there.
constexpr long maxBar = 9999;

bool OffsetChosen(const DialogForm& form)
{
    return form.Value(mode) == offset;
}

// A box without a whole number counts as 0, so a rule can use another box's value without handling
// its absence.
long Whole(const DialogForm& form, const char* name)
{
    return WholeValue(form.Value(name)).value_or(0);
}

std::optional<FieldRefusal> Refuse(std::string reason)
{
    return FieldRefusal{"", std::move(reason), false};
}

}  // namespace

DialogForm Form(int itemCount)
{
    DialogForm form("frmReviseBarNos", caption);
    const std::string items = std::to_string(itemCount);

    DialogField& modes =
        form.AddOptions(mode, "", {{barNo, barNoCaption, ""}, {offset, offsetCaption, ""}}, barNo);
    modes.optionName = "mode";
    modes.help = "Bar No. sets one bar number, Offset adds to the bar numbers";
    // No option chosen leaves the dialog open at the first box.
    modes.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (form.Chosen(mode)) {
            return std::nullopt;
        }
        return FieldRefusal{fromItem, "Choose Bar No. or Offset.", false};
    };

    DialogField& first = form.AddText(fromItem, fromItemLabel);
    first.labelName = "lblFromItem";
    first.help = "the first item revised";
    // The item count and its text are captured by value because the rule outlives this call to
    // Form.
    first.rule = [itemCount, items](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto value = WholeValue(form.Value(fromItem));
        if (value && *value >= 1 && *value <= itemCount) {
            return std::nullopt;
        }
        return Refuse("From Item must be a number from 1 to " + items + ".");
    };

    DialogField& second = form.AddText(noItems, noItemsLabel);
    second.labelName = "lblNoItems";
    second.optionName = "count";
    second.help = "with Bar No.: how many items; with Offset: the last item revised";
    // The same box is a last item or a count, depending on the option. With 10 items and From Item
    // 8, an offset accepts 8 to 10, while a bar number accepts 1 to 3, as 8 + 3 - 1 = 10.
    second.rule = [itemCount, items](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto value = WholeValue(form.Value(noItems));
        const long from = Whole(form, fromItem);
        if (OffsetChosen(form)) {
            if (value && *value >= from && *value <= itemCount) {
                return std::nullopt;
            }
            return Refuse("To Item must be a number from From Item to " + items + ".");
        }
        if (value && *value >= 1 && from + *value - 1 <= itemCount) {
            return std::nullopt;
        }
        return Refuse("No. of Items must be at least 1 and reach no further than item " + items + ".");
    };

    DialogField& bar = form.AddText(barNumber, barNumberLabel);
    bar.labelName = "lblBarNumber";
    bar.optionName = "bar";
    bar.help = "with Bar No.: the bar number; with Offset: what is added to each bar number";
    bar.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto value = WholeValue(form.Value(barNumber));
        if (value && *value >= -maxBar && *value <= maxBar) {
            return std::nullopt;
        }
        // The label is read when the rule refuses, so the message names the box as onChange last
        // labelled it.
        return Refuse(form.Field(barNumber).label + " must be a number from -9999 to 9999.");
    };

    // Only the labels change with the option; the field names stay the same, which lets the rules
    // and Revision find the boxes in either mode.
    form.onChange = [](DialogForm& form, std::size_t) {
        const bool byOffset = OffsetChosen(form);
        form.Field(noItems).label = byOffset ? toItemLabel : noItemsLabel;
        form.Field(barNumber).label = byOffset ? offsetLabel : barNumberLabel;
    };
    return form;
}

// The rules have bounded the three numbers by then, so the casts to int are exact. On a form that
// was not accepted, an unreadable box would come out as 0.
BarRevision Revision(const DialogForm& form)
{
    return {OffsetChosen(form) ? ReviseMode::Offset : ReviseMode::BarNumber, static_cast<int>(Whole(form, fromItem)),
            static_cast<int>(Whole(form, noItems)), static_cast<int>(Whole(form, barNumber))};
}

}  // namespace sorvanta::ReviseBarNumbersDialog
