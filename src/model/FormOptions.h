#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/DialogForm.h"

namespace sorvanta {

// A dialog's fields as command-line options. Each field is an option named
// after its label, lower case, words joined by "-" and punctuation dropped
// ("From Bar" -> "from-bar"), unless the form gives it a short name. A text
// box takes its text as the option's value; a check box takes no value
// (--NAME ticks it, --no-NAME clears it); an option group takes the label of
// the button to choose ("--mode offset").
struct FormOption {
    std::string name;  // without the leading "--"
    std::size_t field = 0;
    bool takesValue = true;
    std::string description;  // one line for --help
};

// The option name of a field.
std::string OptionName(const DialogField& field);
// "From Bar" -> "from-bar", "No. of Beats" -> "no-of-beats".
std::string OptionNameFromLabel(std::string_view label);

// Every field of the form as an option, in field order.
std::vector<FormOption> ListFormOptions(const DialogForm& form);
// The --help lines: "  --from-bar N    the first bar (default 1)".
std::string FormOptionsHelp(const DialogForm& form);

// One option as the user gave it: the name without "--" and its value.
struct GivenOption {
    std::string name;
    std::optional<std::string> value;
};

enum class FormFillStatus {
    Accepted,       // OK closed the dialog
    UsageError,     // an option the form lacks, a missing or unwanted value, no such button
    Refused,        // OK refused a field (or a value went into a disabled field)
};

struct [[nodiscard]] FormFill {
    FormFillStatus status = FormFillStatus::Accepted;
    std::string message;  // for stderr; names the option or the refused field's label
    std::optional<FieldRefusal> refusal;

    bool Accepted() const { return status == FormFillStatus::Accepted; }
};

// Shows the form to the command line: resets it, clicks the check boxes and
// option buttons given, then types the texts given into their boxes (text
// given as UTF-8, stored as the Latin-1 the files hold), and presses OK.
FormFill FillForm(DialogForm& form, const std::vector<GivenOption>& given);

// The label a message names a field by: its label without access-key marks,
// or its option name when it has no label.
std::string FieldCaption(const DialogField& field);

}  // namespace sorvanta
