/*
 * Describes the dialog for copying a range of bars and turns the filled form into copy parameters.
 * Form adds the fields and gives some of them rules, which read the whole form and return a
 * refusal naming the field at fault, or nothing. Params converts the texts without reporting
 * errors, so it relies on the rules having passed. Both use the same test for whether a beat
 * window was given, so a window that went unchecked is not passed on.
 */
#include "edits/CopyByBarDialog.h"

#include "commands/Session.h"
#include "edits/CopyDialogRules.h"
#include "edits/DialogInteger.h"
#include "edits/PassagePanel.h"
#include "ports/DialogForm.h"
#include "model/NumericText.h"

namespace sorvanta::CopyByBarDialog {

namespace {

bool IsBlank(const std::string& text) { return TrimBlanks(text).empty(); }

// The window counts only when both boxes hold something; if one is blank, the other is ignored
// without a message. A "0" counts as filled in.
bool BeatWindowGiven(const DialogForm& form)
{
    return !IsBlank(form.Value(startingBeat)) && !IsBlank(form.Value(noBeats));
}

bool PlacedAtBar(const DialogForm& form) { return form.Value(destination) != add; }

std::optional<FieldRefusal> Refuse(const char* field, std::string reason)
{
    return FieldRefusal{field, std::move(reason), false};
}

}  // namespace

DialogForm Form(const std::string& caption, const Session& session, UserInterface& ui)
{
    DialogForm form("frmCopyByBar", caption);
    CopyDialogRules::AddSourceTitle(form, title, "From Title", session, ui);

    DialogField& first = form.AddText(fromBar, "From Bar");
    first.help = "the first bar copied";
    // This one rule covers both bar boxes, as To Bar has none of its own. Both are tested for
    // being numbers before they are compared, and equal bars pass: 5 to 5 copies one bar, 8 to 5
    // is refused at To Bar.
    first.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!IsNumericText(form.Value(fromBar))) {
            return Refuse(fromBar, "From Bar must be a number.");
        }
        if (!IsNumericText(form.Value(toBar))) {
            return Refuse(toBar, "To Bar must be a number.");
        }
        if (DialogInteger(form.Value(fromBar)) > DialogInteger(form.Value(toBar))) {
            return Refuse(toBar, "To Bar must not be lower than From Bar.");
        }
        return std::nullopt;
    };
    form.AddText(toBar, "To Bar").help = "the last bar copied";

    DialogField& start = form.AddText(startingBeat, "StartingBeat");
    start.optionName = "starting-beat";
    start.help = "the first beat of a beat window";
    start.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // Without a window the beat value is not checked either, so whatever it holds cannot block
        // the dialog.
        if (!BeatWindowGiven(form)) {
            return std::nullopt;
        }
        const std::string& letter = form.Value(beatValue);
        // The length test comes first, so letter[0] is read only from a text of exactly one
        // character.
        if (letter.size() != 1 || !BeatUnitsOf(letter[0])) {
            return Refuse(beatValue, "Beat Value must be one of the letters x w h q e s t z y.");
        }
        if (!IsNumericText(form.Value(startingBeat))) {
            return Refuse(startingBeat, "StartingBeat must be a number.");
        }
        if (!IsNumericText(form.Value(noBeats))) {
            return Refuse(noBeats, "No. of Beats must be a number.");
        }
        // Compares only whether each number is zero: 0 with 0 passes, 2 with 3 passes, and 0 with
        // 3 is refused at No. of Beats.
        if ((DialogInteger(form.Value(startingBeat)) == 0) != (DialogInteger(form.Value(noBeats)) == 0)) {
            return Refuse(noBeats, "StartingBeat and No. of Beats must both be 0 or both not 0.");
        }
        return std::nullopt;
    };
    DialogField& beats = form.AddText(noBeats, "No. of Beats");
    beats.optionName = "beats";
    beats.help = "how many beats the window holds";
    form.AddText(beatValue, "Beat Value", "q").help = "the beat's note-value letter";

    CopyDialogRules::AddTranspositionLists(form, pitch, octave);
    CopyDialogRules::AddPlacement(form, destination,
                                  {{add, "&Add", ""}, {insert, "&Insert", ""}, {replace, "&Replace", ""}}, add,
                                  caption, ui);

    DialogField& bar = form.AddText(atBar, "At Bar");
    bar.help = "Insert and Replace: the bar the copy goes to";
    bar.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // Add does not use this box, so its content is left unchecked there and may be blank.
        if (!PlacedAtBar(form)) {
            return std::nullopt;
        }
        const auto value = ParseNumeric(form.Value(atBar));
        // A text that gives no number fails the same way as one out of range. 9999 is the highest
        // number that fits the four places of a bar field.
        if (value && *value >= 1 && *value <= 9999) {
            return std::nullopt;
        }
        return Refuse(atBar, "At Bar must be a number from 1 to 9999.");
    };
    DialogField& shift = form.AddText(offset, "Bar No. Offset", "0");
    shift.optionName = "offset";
    shift.help = "added to every copied bar number";
    shift.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto value = ParseNumeric(form.Value(offset));
        // 0 is allowed and is the starting text; it leaves the copied bar numbers as they are.
        if (value && *value >= 0) {
            return std::nullopt;
        }
        return Refuse(offset, "Bar No. Offset must be a number not below 0.");
    };
    // The index of the changed field is ignored, so the title is looked at after a change to any
    // field. It is written back only when the capitals differ from what is there.
    form.onChange = [](DialogForm& form, std::size_t) {
        const std::string capitals = CopyDialogRules::Capitals(form.Value(title));
        if (capitals != form.Value(title)) {
            form.Field(title).value = capitals;
        }
    };
    return form;
}

CopySectionParams Params(const DialogForm& form)
{
    CopySectionParams params;
    params.sourceTitle = form.Value(title);
    params.passage.rangeFrom = DialogInteger(form.Value(fromBar));
    params.passage.rangeTo = DialogInteger(form.Value(toBar));
    // Without a window these three members keep the defaults of the passage.
    if (BeatWindowGiven(form)) {
        params.passage.startingBeat = DialogInteger(form.Value(startingBeat));
        params.passage.numberOfBeats = DialogInteger(form.Value(noBeats));
        // The 8 is used only for a letter BeatUnitsOf does not know, which the StartingBeat rule
        // already refuses.
        params.passage.beatUnits = BeatUnitsOf(form.Value(beatValue)[0]).value_or(8);
    }
    params.transposition = CopyDialogRules::TranspositionOf(form, pitch, octave);
    const std::string& placed = form.Value(destination);
    // Anything that is neither Insert nor Replace becomes Add.
    params.mode = placed == insert ? CopyMode::Insert : placed == replace ? CopyMode::Replace : CopyMode::Add;
    // Converted for Add too, where no rule has checked the text, so the number has meaning only
    // with Insert or Replace.
    params.atBar = DialogInteger(form.Value(atBar));
    params.barOffset = DialogInteger(form.Value(offset));
    return params;
}

}  // namespace sorvanta::CopyByBarDialog
