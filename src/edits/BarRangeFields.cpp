/*
 * Adds the From Bar and To Bar boxes to a dialog form and attaches a rule to each, which returns a
 * refusal or nothing. The comparison of the two bars belongs to the To Bar rule.
 */
#include "edits/BarRangeFields.h"

#include "edits/DialogInteger.h"
#include "model/NumericText.h"
#include "ports/DialogForm.h"

namespace sorvanta {

namespace {

std::optional<FieldRefusal> Refuse(const char* field, const char* reason)
{
    return FieldRefusal{field, reason, false};
}

std::optional<FieldRefusal> FromBarRule(const DialogForm& form)
{
    if (!IsNumericText(form.Value(fromBarField))) {
        return Refuse(fromBarField, "From Bar must be a number.");
    }
    return std::nullopt;
}

std::optional<FieldRefusal> ToBarRule(const DialogForm& form)
{
    if (!IsNumericText(form.Value(toBarField))) {
        return Refuse(toBarField, "To Bar must be a number.");
    }
    // Equal bars pass, so 5 to 5 selects a single bar; 6 to 5 is refused at From Bar.
    if (DialogInteger(form.Value(fromBarField)) > DialogInteger(form.Value(toBarField))) {
        return Refuse(fromBarField, "From Bar must not be greater than To Bar.");
    }
    return std::nullopt;
}

}  // namespace

void AddBarRangeFields(DialogForm& form, const BarRangeTexts& texts)
{
    DialogField& from = form.AddText(fromBarField, "From Bar");
    from.help = texts.fromHelp;
    from.rule = FromBarRule;
    // The first field is fully set up before this call, so its reference need not outlast another
    // AddText.
    DialogField& to = form.AddText(toBarField, texts.toLabel);
    to.optionName = "to-bar";
    to.help = texts.toHelp;
    to.rule = ToBarRule;
}

}  // namespace sorvanta
