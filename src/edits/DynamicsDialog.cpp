#include "edits/DynamicsDialog.h"

#include "edits/DialogInteger.h"
#include "edits/PassagePanelForm.h"
#include "edits/ValueBoxRules.h"
#include "edits/ValueLimits.h"
#include "ports/DialogForm.h"

namespace sorvanta::DynamicsDialog {

namespace {

constexpr BeatRule beatRule = BeatRule::SkippedWhenBothBlank;

std::optional<FieldRefusal> RampEnd(const DialogForm& form, const char* box, const char* label)
{
    if (form.Checked(percentCheck)) {
        return std::nullopt;
    }
    return NumberBoxFrom(form, box, label, velocityLimits.lowest, velocityLimits.highest);
}

}  // namespace

DialogForm Form(const std::string& trackSelection, const KeptBoxes& kept, UserInterface& ui)
{
    DialogForm form("frmDynamics", caption);
    PassagePanelForm::Add(form, beatRule, trackSelection, ui);

    DialogField& check = form.AddCheck(percentCheck, "Percent");
    check.help = "change every velocity by a percentage instead of a ramp";
    DialogField& amount = form.AddText(percent, "");
    amount.optionName = "percent-value";
    amount.help = "the percentage, up (10) or down (-10)";
    amount.sameRow = true;
    amount.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        return form.Checked(percentCheck) ? NumberBox(form, percent, "Percent") : std::nullopt;
    };
    DialogField& first = form.AddText(fromValue, "From Value");
    first.help = "the velocity of the passage's first note, 1 to 127";
    first.rule = [](const DialogForm& form) { return RampEnd(form, fromValue, "From Value"); };
    DialogField& last = form.AddText(toValue, "To Value");
    last.help = "the velocity of its last note, 1 to 127";
    last.rule = [](const DialogForm& form) { return RampEnd(form, toValue, "To Value"); };

    form.onChange = [](DialogForm& form, std::size_t changed) {
        FollowPercentCheck(form, changed, percentCheck, percent, fromValue, toValue);
    };
    RecallKeptBoxes(form, kept, {percentCheck, percent, fromValue, toValue});
    return form;
}

void Keep(const DialogForm& form, KeptBoxes& kept) { KeepBoxes(form, kept, {percentCheck, percent, fromValue, toValue}); }

EditDynamicsParams Params(const DialogForm& form)
{
    EditDynamicsParams params;
    params.passage = PassagePanelForm::Passage(form, beatRule);
    if (form.Checked(percentCheck)) {
        params.percent = DialogInteger(form.Value(percent));
    }
    params.fromValue = DialogInteger(form.Value(fromValue));
    params.toValue = DialogInteger(form.Value(toValue));
    return params;
}

}  // namespace sorvanta::DynamicsDialog
