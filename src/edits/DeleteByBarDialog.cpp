#include "edits/DeleteByBarDialog.h"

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
    DialogField& from = form.AddText(fromBar, "From Bar");
    from.help = "the first bar deleted";
    from.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!IsNumericText(form.Value(fromBar))) {
            return Refuse(fromBar, "From Bar must be a number.");
        }
        return std::nullopt;
    };
    DialogField& to = form.AddText(toBar, "  To Bar");
    to.optionName = "to-bar";
    to.help = "the last bar deleted";
    to.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!IsNumericText(form.Value(toBar))) {
            return Refuse(toBar, "To Bar must be a number.");
        }
        if (DialogInteger(form.Value(fromBar)) > DialogInteger(form.Value(toBar))) {
            return Refuse(fromBar, "From Bar must not be greater than To Bar.");
        }
        return std::nullopt;
    };
    DialogField& start = form.AddText(startingBeat, "Starting Beat");
    start.help = "the first beat deleted, with --beats";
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
        if (letter.size() != 1 || !BeatUnitsOf(letter[0])) {
            return Refuse(beatValue, "Beat Value must be one of the letters x w h q e s t z y.");
        }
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
    if (HasBeatBoxes(form)) {
        params.passage.startingBeat = DialogInteger(form.Value(startingBeat));
        params.passage.numberOfBeats = DialogInteger(form.Value(noBeats));
        params.passage.beatUnits = BeatUnitsOf(form.Value(beatValue)[0]).value_or(8);
    }
    return params;
}

}  // namespace sorvanta::DeleteByBarDialog
