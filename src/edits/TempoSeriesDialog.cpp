/*
 * Builds the Series of Tempos form from the passage panel, the insert tick and the ramp boxes, and
 * reads it back into TempoSeriesParams. One beat rule serves both for adding the panel and for
 * reading the passage, so the two must not be given different rules. The percentage and ramp boxes
 * are kept between uses, the passage and the insert tick are not.
 */
#include "edits/TempoSeriesDialog.h"

#include "edits/DialogInteger.h"
#include "edits/PassagePanelForm.h"
#include "edits/ValueBoxRules.h"
#include "ports/DialogForm.h"

namespace sorvanta::TempoSeriesDialog {

namespace {

constexpr BeatRule beatRule = BeatRule::SkippedWhenBothBlank;
constexpr int highestSpeed = 999;

}  // namespace

DialogForm Form(const KeptBoxes& kept, UserInterface& ui)
{
    // The series is on track 1 alone, so By Item always has its one track.
    static const std::string trackOne = "1";
    DialogForm form("frmVolume", caption);
    PassagePanelForm::Add(form, beatRule, trackOne, ui);

    DialogField& inserting = form.AddCheck(insert, "Insert Tempo Items");
    inserting.optionName = "insert";
    inserting.help = "put a TEMPO item in front of each rest (else revise the TEMPO items there)";
    AddRampBoxes(form,
                 {"change every speed by a percentage instead of a ramp", "the percentage, faster (10) or slower (-10)",
                  "the first speed of the series, in beats per minute", "its last speed"},
                 0, highestSpeed);
    RecallKeptBoxes(form, kept, {percentCheck, percent, fromValue, toValue});
    return form;
}

void Keep(const DialogForm& form, KeptBoxes& kept) { KeepBoxes(form, kept, {percentCheck, percent, fromValue, toValue}); }

TempoSeriesParams Params(const DialogForm& form)
{
    TempoSeriesParams params;
    params.passage = PassagePanelForm::Passage(form, beatRule);
    params.insertTempoItems = form.Checked(insert);
    // An empty percent is how the planner knows to use the ramp. A ticked box with 0 in it still
    // counts as a percentage.
    if (form.Checked(percentCheck)) {
        params.percent = DialogInteger(form.Value(percent));
    }
    // The ramp ends are read even when Percent is ticked; the planner then leaves them unused.
    params.fromValue = DialogInteger(form.Value(fromValue));
    params.toValue = DialogInteger(form.Value(toValue));
    return params;
}

}  // namespace sorvanta::TempoSeriesDialog
