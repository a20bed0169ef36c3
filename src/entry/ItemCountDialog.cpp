/*
 * Builds the two count boxes from one shared form, which differ in their wording, in the test a
 * number must pass and in the largest count the refusal names. The rule lets an empty box through,
 * so an empty answer can end the command. Count then reads the same box once the form has been
 * accepted.
 */
#include "entry/ItemCountDialog.h"

#include <functional>
#include <string>

#include "entry/EntryMessages.h"
#include "entry/FieldText.h"
#include "entry/TrackEdits.h"
#include "model/NumericText.h"

namespace sorvanta::ItemCountDialog {
namespace {

using namespace entrytext;

bool Empty(const DialogForm& form)
{
    return Trimmed(form.Value(countBox)).empty();
}

// A count box taking a number that fits, from 1 to most, or nothing at all.
DialogForm CountForm(const char* objectName, const char* title, const char* prompt,
                     std::function<bool(double)> fits, long most)
{
    DialogForm form(objectName, title);
    DialogField& box = form.AddText(countBox, prompt);
    box.labelName = "lblCount";
    box.optionName = "count";
    box.help = "how many items";
    // The captures are copies because the rule is called after CountForm has returned.
    box.rule = [fits, most](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (Empty(form)) {
            return std::nullopt;
        }
        const auto value = ParseNumeric(form.Value(countBox));
        if (value && fits(*value)) {
            return std::nullopt;
        }
        // With no room left the usual message would ask for a number from 1 to 0.
        if (most < 1) {
            return FieldRefusal{"", "The track has no room for more items.", false};
        }
        return FieldRefusal{"", "Enter a whole number from 1 to " + std::to_string(most) + ".", false};
    };
    form.enterPressesOk = true;
    return form;
}

}  // namespace

DialogForm InsertForm(int itemCount, int capacity)
{
    return CountForm(
        "frmInsertItems", InsertTitle, InsertPrompt,
        [itemCount, capacity](double n) { return InsertCountFits(itemCount, capacity, n); },
        static_cast<long>(capacity) - 1 - itemCount);
}

DialogForm DeleteForm(int itemCount, int position)
{
    return CountForm(
        "frmDeleteItems", DeleteTitle, DeletePrompt,
        [itemCount, position](double n) { return DeleteCountFits(itemCount, position, n); },
        static_cast<long>(itemCount) - position);
}

std::optional<int> Count(const DialogForm& form)
{
    if (Empty(form)) {
        return std::nullopt;
    }
    // The parse result is used unchecked, so the form must have passed its rule first.
    return static_cast<int>(*ParseNumeric(form.Value(countBox)));
}

}  // namespace sorvanta::ItemCountDialog
