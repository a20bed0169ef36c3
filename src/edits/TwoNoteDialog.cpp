/*
 * Builds the form that asks for a bar range, two notes with their octaves, a note value and a
 * number of notes per bar, and reads it back into TwoNotePatternParams. PatternNoteName and
 * PatternNoteValue both check and tidy a text. The box rules use them for the check alone and
 * leave the box as typed, so Params calls them again to get the tidied text. Params expects a form
 * whose rules have passed.
 */
#include "edits/TwoNoteDialog.h"

#include <cctype>

#include "edits/BarRangeFields.h"
#include "edits/DialogInteger.h"
#include "model/NoteNames.h"
#include "model/NumericText.h"
#include "ports/DialogForm.h"

namespace sorvanta::TwoNoteDialog {

namespace {

std::optional<FieldRefusal> Refuse(const char* field, std::string reason)
{
    return FieldRefusal{field, std::move(reason), false};
}

// Makes a rule bound to one box, so both note names share one check and a refusal still points at
// the right box. The rule keeps the pointer it is given, so the box name must live as long as the
// rule.
FieldRule NoteNameRule(const char* field)
{
    return [field](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!PatternNoteName(form.Value(field))) {
            return Refuse(field, "A note name such as C, F#, Bb, or R for a rest.");
        }
        return std::nullopt;
    };
}

FieldRule OctaveRule(const char* field)
{
    return [field](const DialogForm& form) -> std::optional<FieldRefusal> {
        const auto octave = ParseNumeric(form.Value(field));
        // Text that is no number is refused before the range is looked at, and both cases share
        // one message.
        if (!octave || *octave < 0 || *octave > 8) {
            return Refuse(field, "The octave is a number from 0 to 8.");
        }
        return std::nullopt;
    };
}

// Going through an integer stores the octave as plain digits and not as the text that was typed.
std::string OctaveText(const std::string& text) { return std::to_string(DialogInteger(text)); }

}  // namespace

std::optional<std::string> PatternNoteName(const std::string& text)
{
    std::string name(TrimBlanks(text));
    if (name.empty()) {
        return std::nullopt;
    }
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // A capital B in second place can only be meant as a flat here, so bb, bB and BB all become
    // Bb. A lone b is one character long and stays the note B.
    if (name.size() == 2 && name[1] == 'B') {
        name[1] = 'b';
    }
    // R is let through by itself because the semitone lookup is for note names and a rest has no
    // pitch.
    if (name == "R" || SemitoneOfNoteName(name)) {
        return name;
    }
    return std::nullopt;
}

std::optional<std::string> PatternNoteValue(const std::string& text)
{
    std::string value(TrimBlanks(text));
    if (value.empty()) {
        return std::nullopt;
    }
    value[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(value[0])));
    if (NoteValueLetterIndex(value[0]) == 0) {
        return std::nullopt;
    }
    // A lone letter and a dotted one are finished here. Anything longer must be a tuplet number,
    // so q.. goes on to the digit loop and is refused at its dot.
    if (value.size() == 1 || (value.size() == 2 && value[1] == '.')) {
        return value;
    }
    // A tuplet number as the compiler reads one: digits, not beginning with 0.
    if (value[1] == '0') {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(value[i]))) {
            return std::nullopt;
        }
    }
    // Ten characters are the letter and at most nine digits, so the largest number, 999999999,
    // still fits a 32-bit int.
    return value.size() <= 10 ? std::optional<std::string>(value) : std::nullopt;
}

DialogForm Form()
{
    DialogForm form("frmTwoNote", TwoNotePatternCaption);
    AddBarRangeFields(form, {"To Bar", "the first bar the pattern takes", "the last bar the pattern takes"});
    DialogField& name1 = form.AddText(noteName1, "Note Name 1");
    name1.optionName = "note1";
    name1.help = "the first note of each pair (C, F#, Bb, R)";
    name1.rule = NoteNameRule(noteName1);
    DialogField& oct1 = form.AddText(octave1, "Octave 1");
    oct1.optionName = "octave1";
    oct1.help = "its octave, 0 to 8";
    oct1.rule = OctaveRule(octave1);
    DialogField& name2 = form.AddText(noteName2, "Note Name 2");
    name2.optionName = "note2";
    name2.help = "the second note of each pair";
    name2.rule = NoteNameRule(noteName2);
    DialogField& oct2 = form.AddText(octave2, "Octave 2");
    oct2.optionName = "octave2";
    oct2.help = "its octave, 0 to 8";
    oct2.rule = OctaveRule(octave2);
    DialogField& value = form.AddText(noteValue, "Note Value");
    value.help = "the value of every note: a letter of xwhqestzy, dotted (q.) or a tuplet (q3)";
    value.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // Only the presence of a result is tested, so Q3 is accepted here and becomes q3 when
        // Params reads the box.
        if (!PatternNoteValue(form.Value(noteValue))) {
            return Refuse(noteValue, "A note value such as q, e., or q3.");
        }
        return std::nullopt;
    };
    DialogField& perBar = form.AddText(notesPerBar, "# Notes per Bar");
    perBar.optionName = "notes-per-bar";
    perBar.help = "how many notes each bar gets";
    // A bar needs at least one note: a count below that has no pattern.
    perBar.rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // The numeric test comes first, so the conversion is compared with 1 only when the box
        // holds a number.
        if (!IsNumericText(form.Value(notesPerBar)) || DialogInteger(form.Value(notesPerBar)) < 1) {
            return Refuse(notesPerBar, "# Notes per Bar must be a number of at least 1.");
        }
        return std::nullopt;
    };
    return form;
}

TwoNotePatternParams Params(const DialogForm& form)
{
    TwoNotePatternParams params;
    params.fromBar = DialogInteger(form.Value(fromBar));
    params.toBar = DialogInteger(form.Value(toBar));
    // The empty string stands in only when the name is not acceptable; once the box's rule has
    // passed, the same function returns a name here.
    params.noteName1 = PatternNoteName(form.Value(noteName1)).value_or("");
    params.octave1 = OctaveText(form.Value(octave1));
    params.noteName2 = PatternNoteName(form.Value(noteName2)).value_or("");
    params.octave2 = OctaveText(form.Value(octave2));
    params.noteValue = PatternNoteValue(form.Value(noteValue)).value_or("");
    params.notesPerBar = DialogInteger(form.Value(notesPerBar));
    return params;
}

}  // namespace sorvanta::TwoNoteDialog
