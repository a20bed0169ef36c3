#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/DialogOutcome.h"

namespace sorvanta {

class DialogForm;

// The captions of every dialog's two buttons.
inline constexpr const char* OkCaption = "&OK";
inline constexpr const char* CancelCaption = "&Cancel";

// What a field holds: a one-line text box, a text box of several lines, a
// check box, a group of option buttons of which at most one is chosen, or a
// drop-down list of which one entry is chosen.
enum class FieldKind { Text, LongText, Check, Options, List };

// One option button of an Options field.
struct FieldChoice {
    std::string objectName;  // "optBarno"
    std::string label;       // "Bar No."; '&' marks the access key ("&END")
    std::string beside;      // a line of text shown to the right of the button
    std::string optionName = {};  // the command line's value for it; empty: made from the label
};

// Why OK refused, and where the focus goes: the field named (its whole text
// selected), or the field whose rule refused when none is named.
struct FieldRefusal {
    std::string field;
    std::string reason;  // a sentence for the user; may be empty
    bool beep = false;
};

// An OK rule reads the form as it stands and answers nothing (accepted) or
// the refusal. A rule may read every field, so a rule over several fields
// ("To Bar not lower than From Bar") sits on the field it puts the focus in.
using FieldRule = std::function<std::optional<FieldRefusal>(const DialogForm&)>;
// A spin button's step (+1 up, -1 down) applied to the box's text.
using FieldSpin = std::function<std::string(const std::string& text, int step)>;

struct DialogField {
    std::string objectName;    // the control's name: "txtFromBar", "chkPercent", "fraMode"
    std::string label;         // the caption shown beside (or on) the control
    FieldKind kind = FieldKind::Text;
    std::string defaultValue;  // put back each time the dialog is shown
    FieldRule rule;            // none: the field takes any value
    std::vector<FieldChoice> choices;  // Options and List only
    std::string labelName;     // objectName of the label, when it has one ("lblFromItem")
    std::string optionName;    // the command line's name; empty: made from the label
    std::string help;          // one line for the command line's --help
    std::string beside;        // text to the right of the control
    std::string spinName;      // objectName of a spin button beside the box
    FieldSpin spin;
    bool sameRow = false;      // laid out to the right of the field before it
    int maxLength = 0;         // characters a text box takes; 0: no limit

    // What the dialog shows now: text as typed, a check box "1" or "0", an
    // option group the chosen button's objectName or "" for none, a list the
    // chosen entry's objectName.
    std::string value;
    bool enabled = true;
};

struct DialogButton {
    std::string objectName;
    std::string label;
};

inline constexpr const char* CheckedValue = "1";
inline constexpr const char* UncheckedValue = "0";

// A modal dialog as a table of fields: the program's one description of a
// dialog, read by the window that draws it, by the command line that fills
// it from options and by the tests' scripted screen. Whoever shows it calls
// Reset first, passes each change the user makes through Set, and closes it
// with OK only when Ok() answers nothing. A command builds one and shows it
// through UserInterface::RunDialog:
//
//     DialogForm form("frmStaccato", "Staccato");
//     form.AddText("txtFrom", "From", "").rule = [](const DialogForm& f) { ... };
//     form.AddCheck("chkPercent", "Percent");
//     form.AddText("txtPercent", "Percent Value", "50");
//     form.onChange = [](DialogForm& f, std::size_t) {
//         f.Field("txtPercent").enabled = f.Checked("chkPercent");
//     };
//     if (ui.RunDialog(form) != DialogOutcome::Ok) return;
//     ... read form.Value("txtFrom") ...
class DialogForm {
public:
    DialogForm(std::string objectName, std::string title);

    std::string objectName;  // "frmReviseBarNos"
    std::string title;       // the window caption
    std::vector<DialogField> fields;
    DialogButton okButton{"btnOK", OkCaption};
    DialogButton cancelButton{"btnCancel", CancelCaption};
    // A third button that ends the dialog with DialogOutcome::Aborted.
    std::optional<DialogButton> abortButton;

    // Runs after Reset (changed = npos) and after every Set, to enable or
    // disable fields, change labels or follow one value with another.
    std::function<void(DialogForm& form, std::size_t changed)> onChange;

    // Enter moves to the next control; in the few dialogs whose OK is the
    // default button it presses OK instead.
    bool enterPressesOk = false;

    // Set by onChange to move the focus into a field (ticking a check box
    // that opens its own box); whoever shows the form moves it there and
    // empties it.
    std::string focusRequest;

    // Layout: fields per column (0: one column); a move from the centred
    // place, in twips (1/15 pixel).
    int rowsPerColumn = 0;
    int offsetRightTwips = 0;
    int offsetDownTwips = 0;

    // Adds a field at the end; the reference stays valid until the next Add.
    DialogField& Add(DialogField field);
    DialogField& AddText(std::string name, std::string label, std::string defaultText = "");
    DialogField& AddLongText(std::string name, std::string label, std::string defaultText = "");
    DialogField& AddCheck(std::string name, std::string label, bool tickedByDefault = false);
    // A drop-down list; its value is the chosen entry's objectName.
    DialogField& AddList(std::string name, std::string label, std::vector<FieldChoice> entries,
                         std::string defaultEntry);
    // defaultChoice: the objectName of the button chosen when shown, or "".
    DialogField& AddOptions(std::string name, std::string label, std::vector<FieldChoice> choices,
                            std::string defaultChoice = "");

    // The field of that objectName; a name the form lacks is a programming
    // error and throws std::out_of_range.
    DialogField& Field(std::string_view name);
    const DialogField& Field(std::string_view name) const;
    std::optional<std::size_t> IndexOf(std::string_view name) const;

    const std::string& Value(std::string_view name) const { return Field(name).value; }
    bool Checked(std::string_view name) const { return Field(name).value == CheckedValue; }
    // The chosen button of an option group, as its index, or nothing.
    std::optional<std::size_t> Chosen(std::string_view name) const;

    // Every field back to its default and enabled; then onChange.
    void Reset();
    // A change the user made (typed text, a click); then onChange.
    void Set(std::string_view name, std::string value);
    void Set(std::size_t index, std::string value);
    void SetChecked(std::string_view name, bool checked);
    void Choose(std::string_view name, std::size_t choice);
    // A spin button pressed: +1 or -1 through the field's spin rule.
    void Spin(std::string_view name, int step);

    // Runs the rules of the enabled fields in field order and answers the
    // first refusal, its field filled in; nothing when OK may close.
    [[nodiscard]] std::optional<FieldRefusal> Ok() const;
};

// A label without its access-key marks: "&END" -> "END", "&&" -> "&".
std::string PlainLabel(std::string_view label);

}  // namespace sorvanta
