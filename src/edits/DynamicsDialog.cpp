/*
 * Builds the Edit Dynamics form and reads it back as parameters. Form lays out the passage panel
 * and the ramp boxes, then refills the latter from kept; Keep stores those same boxes for the next
 * showing.
 */
#include "edits/DynamicsDialog.h"

#include "edits/DialogInteger.h"
#include "edits/PassagePanelForm.h"
#include "edits/ValueBoxRules.h"
#include "edits/ValueLimits.h"
#include "ports/DialogForm.h"

namespace sorvanta::DynamicsDialog {

namespace {

// Shared by Form and Params, so the beat boxes are checked and read under one rule.
constexpr BeatRule beatRule = BeatRule::SkippedWhenBothBlank;

}  // namespace

DialogForm Form(const std::string& trackSelection, const KeptBoxes& kept, UserInterface& ui)
{
    DialogForm form("frmDynamics", caption);
    PassagePanelForm::Add(form, beatRule, trackSelection, ui);

    AddRampBoxes(form,
                 {"change every velocity by a percentage instead of a ramp", "the percentage, up (10) or down (-10)",
                  "the velocity of the passage's first note, 1 to 127", "the velocity of its last note, 1 to 127"},
                 velocityLimits.lowest, velocityLimits.highest);
    RecallKeptBoxes(form, kept, {percentCheck, percent, fromValue, toValue});
    return form;
}

// The list must match the one Form recalls, or a box would be stored without being restored.
void Keep(const DialogForm& form, KeptBoxes& kept) { KeepBoxes(form, kept, {percentCheck, percent, fromValue, toValue}); }

EditDynamicsParams Params(const DialogForm& form)
{
    EditDynamicsParams params;
    params.passage = PassagePanelForm::Passage(form, beatRule);
    // The tick alone chooses percentage mode: a ticked box whose text reads as 0 still sets
    // percent, and the ramp ends are then ignored by PlanEditDynamics.
    if (form.Checked(percentCheck)) {
        params.percent = DialogInteger(form.Value(percent));
    }
    params.fromValue = DialogInteger(form.Value(fromValue));
    params.toValue = DialogInteger(form.Value(toValue));
    return params;
}

}  // namespace sorvanta::DynamicsDialog
