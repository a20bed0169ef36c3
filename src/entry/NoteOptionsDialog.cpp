/*
 * Offers the options table as one group of choices and turns the chosen index back into that row's
 * token.
 */
#include "entry/NoteOptionsDialog.h"

namespace sorvanta::NoteOptionsDialog {

DialogForm Form()
{
    DialogForm form("frmNoteOptions", caption);
    std::vector<FieldChoice> choices;
    for (const Option& option : options) {
        // Choices keep the table's order, because Token uses the chosen index on the table
        // directly.
        choices.push_back({option.controlName, option.caption, option.description});
    }
    DialogField& tokens = form.AddOptions(group, "", std::move(choices));
    tokens.optionName = "token";
    tokens.help = "the token for the note field";
    // Nothing is selected at the start, so this rule is what keeps OK from accepting an empty
    // choice.
    tokens.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (form.Chosen(group)) {
            return std::nullopt;
        }
        return FieldRefusal{"", "Choose one of the options.", false};
    };
    form.enterPressesOk = true;
    form.offsetRightTwips = offsetRightTwips;
    form.offsetDownTwips = offsetDownTwips;
    return form;
}

std::string Token(const DialogForm& form)
{
    const auto chosen = form.Chosen(group);
    return chosen ? options[*chosen].token : "";
}

}  // namespace sorvanta::NoteOptionsDialog
