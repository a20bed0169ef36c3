/*
 * Builds the form that asks for a bar range, a rest value and a number of rests per bar, and turns
 * its boxes into TempoRestsParams. Rules on the boxes refuse bad entries, and a change handler
 * lowers the first letter of the rest value. Params converts without checking again, so it relies
 * on the rules having passed. The rest value and the count are kept between uses, the bar numbers
 * are not.
 */
#include "edits/TempoRestsDialog.h"

#include <cctype>

#include "edits/DialogInteger.h"
#include "edits/ValueBoxRules.h"
#include "model/NoteNames.h"
#include "model/NumericText.h"
#include "ports/DialogForm.h"

namespace sorvanta::TempoRestsDialog {

namespace {

// More rests than a track can hold are no grid.
constexpr int mostRestsPerBar = 32766;

std::optional<FieldRefusal> Refuse(const char* box, std::string reason)
{
    return FieldRefusal{box, std::move(reason), false};
}

bool AllDigits(std::string_view text)
{
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    // Empty text gets through the loop without a failure, so it is turned down here.
    return !text.empty();
}

}  // namespace

bool IsRestValueText(std::string_view text)
{
    if (text.empty() || NoteValueLetterIndex(text[0]) == 0) {
        return false;
    }
    const std::string_view rest = text.substr(1);
    // After the letter, q and q. pass at once and e3 passes as a number. e03 fails on its leading
    // zero, and q.. fails because a dot is accepted only when it stands alone.
    return rest.empty() || rest == "." || (AllDigits(rest) && rest[0] != '0');
}

DialogForm Form(const KeptBoxes& kept)
{
    DialogForm form("frmCCPrep", caption);
    DialogField& first = form.AddText(fromBar, "From Bar");
    first.help = "the first bar replaced by rests on track 1";
    first.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // Both boxes must be numeric before their integers are compared. The rule sits on From Bar
        // but covers the pair, so a bad To Bar is reported on From Bar too. Equal bars pass and
        // mean a single bar.
        if (!IsNumericText(form.Value(fromBar)) || !IsNumericText(form.Value(toBar)) ||
            DialogInteger(form.Value(fromBar)) > DialogInteger(form.Value(toBar))) {
            return Refuse(fromBar, "From Bar and To Bar must be numbers, From Bar not above To Bar.");
        }
        return std::nullopt;
    };
    form.AddText(toBar, "To Bar").help = "the last bar replaced";
    DialogField& value = form.AddText(restValue, "Rest Value", "q");
    value.help = "the note value of each rest, such as q, e. or e3";
    value.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (IsRestValueText(TrimBlanks(form.Value(restValue)))) {
            return std::nullopt;
        }
        return Refuse(restValue, "Rest Value must be a note-value letter, dotted (q.) or with a tuplet number (e3).");
    };
    DialogField& perBar = form.AddText(restsPerBar, "# Rests per Bar", "4");
    perBar.optionName = "rests-per-bar";
    perBar.help = "how many rests each bar gets";
    // Fewer than one rest a bar would take the bars away and put nothing back.
    perBar.rule = [](const DialogForm& form) { return NumberBoxFrom(form, restsPerBar, "# Rests per Bar", 1, mostRestsPerBar); };

    form.onChange = [](DialogForm& form, std::size_t) {
        // The index of the changed box is ignored: lowering a letter that is already small changes
        // nothing, so running after a change elsewhere does no harm.
        std::string& text = form.Field(restValue).value;
        if (!text.empty()) {
            text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        }
    };
    RecallKeptBoxes(form, kept, {restValue, restsPerBar});
    return form;
}

void Keep(const DialogForm& form, KeptBoxes& kept) { KeepBoxes(form, kept, {restValue, restsPerBar}); }

TempoRestsParams Params(const DialogForm& form)
{
    TempoRestsParams params;
    params.fromBar = DialogInteger(form.Value(fromBar));
    params.toBar = DialogInteger(form.Value(toBar));
    // Trimmed in the same way as in the rule, so the edit gets exactly the text that was checked.
    params.restValue = std::string(TrimBlanks(form.Value(restValue)));
    params.restsPerBar = DialogInteger(form.Value(restsPerBar));
    return params;
}

}  // namespace sorvanta::TempoRestsDialog
