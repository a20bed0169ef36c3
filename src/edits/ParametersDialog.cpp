/*
 * Builds the form for replacing note, octave and duration over a passage, and reads the accepted
 * form back into parameters. Each replacement pairs a check box with a text box, and its rule
 * tests the text only while the check is ticked. While the user types, the change handler brings
 * the note and duration texts into one letter case, so the rules and Params see them in that form.
 * Params trims blanks just as the note and duration rules do, so the text that was checked is the
 * text handed on.
 */
#include "edits/ParametersDialog.h"

#include <cctype>

#include "edits/PassagePanelForm.h"
#include "edits/ValueBoxRules.h"
#include "model/NoteNames.h"
#include "model/NoteTokens.h"
#include "model/NumericText.h"
#include "model/ParseNoteValue.h"
#include "ports/DialogForm.h"

namespace sorvanta::ParametersDialog {

namespace {

// Given both to the panel when it is built and to the reading of its passage, so that the two
// treat blank beat boxes alike.
constexpr BeatRule beatRule = BeatRule::SkippedWhenEitherBlank;
// A note value is typed into ten places of the track record.
constexpr std::size_t noteValueWidth = 10;

bool IsNoteNameOrRest(std::string_view name)
{
    return name == TokenRest || SemitoneOfNoteName(name).has_value();
}

std::string Lower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

std::optional<FieldRefusal> Refuse(const char* box, std::string reason)
{
    return FieldRefusal{box, std::move(reason), false};
}

// A replacement box: when ticked, typing a text ticks nothing more; when
// cleared, its box is emptied.
void FollowReplacementCheck(DialogForm& form, std::size_t changed, const char* check, const char* box)
{
    // The handler runs for a change to any box; only a change of this check itself may move the
    // focus or empty the text, otherwise typing elsewhere would do so.
    if (changed != form.IndexOf(check)) {
        return;
    }
    if (form.Checked(check)) {
        form.focusRequest = box;
    } else {
        form.Field(box).value.clear();
    }
}

void AddReplacement(DialogForm& form, const char* check, const char* label, const char* box, const char* optionName,
                    const char* help)
{
    form.AddCheck(check, label).help = std::string("replace the ") + help;
    DialogField& text = form.AddText(box, "");
    text.optionName = optionName;
    text.help = std::string("the new ") + help;
    text.sameRow = true;
}

}  // namespace

std::string NoteBoxText(std::string_view typed)
{
    std::string shown(typed);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto c = static_cast<unsigned char>(shown[i]);
        // Position matters: "bb" becomes "Bb", while a "b" typed first or third becomes a capital.
        shown[i] = static_cast<char>(i == 1 && (c == 'b' || c == 'B') ? 'b' : std::toupper(c));
    }
    return shown;
}

bool IsDurationText(std::string_view text)
{
    // The text must open with a note-value letter, which also gives the loop below a character
    // before each one it tests.
    if (text.empty() || text.size() > noteValueWidth || NoteValueLetterIndex(text[0]) == 0) {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char before = text[i - 1];
        const char c = text[i];
        const bool letter = NoteValueLetterIndex(c) != 0;
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // What may follow depends on the character before: after a digit a letter or digit, after
        // a dot a letter or another dot, after a letter any of the three. So "h..", "e3" and "hq"
        // pass here, while "h.3" and "e3." are refused.
        const bool takes = std::isdigit(static_cast<unsigned char>(before)) ? letter || digit
                           : before == '.'                                   ? letter || c == '.'
                                                                             : letter || digit || c == '.';
        if (!takes) {
            return false;
        }
    }
    double quarters = 0;
    // The spelling rules alone are not enough: the parser has the last word, and only its error
    // result refuses the text. The parsed length itself is not used.
    return ParseNoteValue(text, 8.0, quarters) != NoteValueResult::Error;
}

DialogForm Form(const std::string& trackSelection, UserInterface& ui)
{
    DialogForm form("frmParameters", caption);
    PassagePanelForm::Add(form, beatRule, trackSelection, ui);
    AddReplacement(form, noteCheck, "Note", note, "note-name", "note name (rests stay rests)");
    form.Field(note).rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        // An unticked replacement is accepted whatever its box holds, because Params will not read
        // it.
        if (!form.Checked(noteCheck) || IsNoteNameOrRest(TrimBlanks(form.Value(note)))) {
            return std::nullopt;
        }
        return Refuse(note, "Note must be a note name such as C, F# or Bb, or R.");
    };
    AddReplacement(form, octaveCheck, "Octave", octave, "octave-value", "octave, 0 to 8");
    form.Field(octave).rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        return form.Checked(octaveCheck) ? NumberBoxFrom(form, octave, "Octave", 0, 8) : std::nullopt;
    };
    AddReplacement(form, durationCheck, "Duration", duration, "duration-value", "note value, such as q, h. or e3");
    form.Field(duration).rule = [](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (!form.Checked(durationCheck) || IsDurationText(TrimBlanks(form.Value(duration)))) {
            return std::nullopt;
        }
        return Refuse(duration, "Duration must be a note value such as q, h., e3 or hq.");
    };

    // Both texts are rewritten on every change, whichever box it came from. That does no harm, as
    // a text already in its final case comes out the same.
    form.onChange = [](DialogForm& form, std::size_t changed) {
        FollowReplacementCheck(form, changed, noteCheck, note);
        FollowReplacementCheck(form, changed, octaveCheck, octave);
        FollowReplacementCheck(form, changed, durationCheck, duration);
        std::string& noteText = form.Field(note).value;
        noteText = NoteBoxText(noteText);
        std::string& durationText = form.Field(duration).value;
        durationText = Lower(durationText);
    };
    return form;
}

ReviseParametersParams Params(const DialogForm& form)
{
    ReviseParametersParams params;
    params.passage = PassagePanelForm::Passage(form, beatRule);
    // A replacement whose check is not ticked leaves its parameter as constructed.
    if (form.Checked(noteCheck)) {
        params.noteName = std::string(TrimBlanks(form.Value(note)));
    }
    if (form.Checked(octaveCheck)) {
        params.octave = std::string(TrimBlanks(form.Value(octave)));
    }
    if (form.Checked(durationCheck)) {
        params.noteValue = std::string(TrimBlanks(form.Value(duration)));
    }
    return params;
}

}  // namespace sorvanta::ParametersDialog
