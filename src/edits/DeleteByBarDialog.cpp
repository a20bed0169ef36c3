/*
 * Builds the form that asks for a bar range and an optional beat window, and turns its boxes into
 * DeleteByBarParams. Form attaches one rule that judges the three beat boxes together, and Params
 * reads them under the same HasBeatBoxes test, so a window the rule skipped is never passed on.
 */
#include "edits/DeleteByBarDialog.h"

#include "edits/BarRangeFields.h"
#include "edits/DialogInteger.h"
#include "edits/PassagePanel.h"
#include "ports/DialogForm.h"

namespace sorvanta::DeleteByBarDialog {

namespace {

std::optional<FieldRefusal> Refuse(const char* field, std::string reason)
{
    return FieldRefusal{field, std::move(reason), false};
}

// Either beat box left blank: no beat window.
bool HasBeatBoxes(const DialogForm& form)
{
    return BeatBoxesApply(form.Value(startingBeat), form.Value(noBeats), BeatRule::SkippedWhenEitherBlank);
}

}  // namespace

DialogForm Form()
{
    DialogForm form("frmDeletebyBar", DeleteByBarCaption);
    AddBarRangeFields(form, {"  To Bar", "the first bar deleted", "the last bar deleted"});
    DialogField& start = form.AddText(startingBeat, "Starting Beat");
    start.help = "the first beat deleted, with --beats";
    // Attached to Starting Beat but covers its two companions as well; each refusal names the box
    // at fault. The numeric checks come before the zero comparison because DialogInteger reads
    // text that is no number as 0.
    start.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!HasBeatBoxes(form)) {
            return std::nullopt;
        }
        if (!IsNumericText(form.Value(startingBeat))) {
            return Refuse(startingBeat, "Starting Beat must be a number.");
        }
        if (!IsNumericText(form.Value(noBeats))) {
            return Refuse(noBeats, "No. of Beats must be a number.");
        }
        const std::string& letter = form.Value(beatValue);
        // The length is tested first, so letter[0] is looked up only for a box holding exactly one
        // character.
        if (letter.size() != 1 || !BeatUnitsOf(letter[0])) {
            return Refuse(beatValue, "Beat Value must be one of the letters x w h q e s t z y.");
        }
        // Compared after rounding: 0 with 4 beats is refused, 0 with 0 passes, and 0.4 counts as
        // 0.
        if ((DialogInteger(form.Value(startingBeat)) == 0) != (DialogInteger(form.Value(noBeats)) == 0)) {
            return Refuse(startingBeat, "Starting Beat and No. of Beats are both 0 or neither is.");
        }
        return std::nullopt;
    };
    DialogField& beats = form.AddText(noBeats, "No. of Beats");
    beats.optionName = "beats";
    beats.help = "how many beats are deleted";
    form.AddText(beatValue, "Beat Value", "q").help = "the beat's note-value letter";
    return form;
}

DeleteByBarParams Params(const DialogForm& form)
{
    DeleteByBarParams params;
    params.passage.rangeFrom = DialogInteger(form.Value(fromBar));
    params.passage.rangeTo = DialogInteger(form.Value(toBar));
    // Without a window the three beat members keep the defaults of PassageSelection.
    if (HasBeatBoxes(form)) {
        params.passage.startingBeat = DialogInteger(form.Value(startingBeat));
        params.passage.numberOfBeats = DialogInteger(form.Value(noBeats));
        params.passage.beatUnits = BeatUnitsOf(form.Value(beatValue)[0]).value_or(8);
    }
    return params;
}

}  // namespace sorvanta::DeleteByBarDialog
