/*
 * Turns a dialog form into command-line options, both for the help text and for filling the form
 * in. Names come from OptionName in both uses, so what the help lists is what FillForm accepts.
 * FillForm resets the form, applies clicks in the order given, types the texts, then presses OK.
 * The first problem ends the run and comes back as a FormFill with a message, and the form then
 * keeps whatever was set before it.
 */
#include "model/FormOptions.h"

#include <cctype>

#include "model/Latin1Text.h"

namespace sorvanta {
namespace {

bool IsWordCharacter(char c)
{
    // The cast matters: isalnum is undefined for a negative char, which accented Latin-1 letters
    // can be.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool TakesValue(const DialogField& field)
{
    return field.kind != FieldKind::Check;
}

std::string Placeholder(const DialogField& field)
{
    return field.kind == FieldKind::Options || field.kind == FieldKind::List ? "CHOICE" : "VALUE";
}

std::string ChoiceOption(const FieldChoice& choice)
{
    return choice.optionName.empty() ? OptionNameFromLabel(PlainLabel(choice.label)) : choice.optionName;
}

std::string Description(const DialogField& field)
{
    std::string text = field.help.empty() ? FieldCaption(field) : field.help;
    if (field.kind == FieldKind::List) {
        // A list is described with its first choice as the default, so it must have at least one;
        // an option group marks the choice whose object name equals the default value.
        text += " (default " + ChoiceOption(field.choices.front()) + ")";
    } else if (field.kind == FieldKind::Options) {
        text += " (one of:";
        for (const FieldChoice& choice : field.choices) {
            text += " " + ChoiceOption(choice);
            if (choice.objectName == field.defaultValue) {
                text += " [default]";
            }
        }
        text += ")";
    } else if (field.kind == FieldKind::Check) {
        if (field.defaultValue == CheckedValue) {
            // A box ticked by default is worth mentioning only with its negated form, since giving
            // its plain name would change nothing.
            text += " (ticked unless --no-" + OptionName(field) + ")";
        }
    } else if (!field.defaultValue.empty()) {
        text += " (default " + field.defaultValue + ")";
    }
    return text;
}

struct Match {
    std::size_t field = 0;
    bool negated = false;  // --no-NAME of a check box
};

// Fields are searched in order and the first match wins, so of two fields with the same name only
// the earlier can be reached.
std::optional<Match> FindOption(const DialogForm& form, std::string_view name)
{
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        const DialogField& field = form.fields[i];
        const std::string own = OptionName(field);
        if (own == name) {
            return Match{i, false};
        }
        // Only check boxes have a negated form; "no-" before any other field's name is an unknown
        // option.
        if (field.kind == FieldKind::Check && name == "no-" + own) {
            return Match{i, true};
        }
    }
    return std::nullopt;
}

FormFill Usage(std::string message)
{
    return {FormFillStatus::UsageError, std::move(message), std::nullopt};
}

// Clicks a check box or option button as the given option says.
std::optional<FormFill> Click(DialogForm& form, const Match& match, const GivenOption& option)
{
    const DialogField& field = form.fields[match.field];
    if (field.kind == FieldKind::Check) {
        if (option.value) {
            return Usage("--" + option.name + " takes no value");
        }
        form.Set(match.field, match.negated ? UncheckedValue : CheckedValue);
        return std::nullopt;
    }
    // FillForm has already turned away a missing value for these fields, so the value can be read
    // here. It is normalised like a label, so "Offset" and "offset" choose the same button.
    const std::string wanted = OptionNameFromLabel(*option.value);
    for (const FieldChoice& choice : field.choices) {
        // An entry named by a value of its own ("-7") matches it as given.
        if (choice.optionName.empty() ? ChoiceOption(choice) == wanted : choice.optionName == *option.value) {
            form.Set(match.field, choice.objectName);
            return std::nullopt;
        }
    }
    // No choice matched, so the message lists every name that would have been accepted.
    std::string known;
    for (const FieldChoice& choice : field.choices) {
        known += (known.empty() ? "" : ", ") + ChoiceOption(choice);
    }
    return Usage("--" + option.name + " is one of " + known + ", not '" + *option.value + "'");
}

}  // namespace

std::string OptionNameFromLabel(std::string_view label)
{
    std::string name;
    bool wordEnded = false;
    for (const char c : label) {
        if (IsWordCharacter(c)) {
            // The dash is written only when the next word starts, so leading, trailing and
            // repeated separators leave none behind. "No. of Beats" gives "no", the dot is
            // dropped, the blank marks the word's end, and the "o" then adds "-o".
            if (wordEnded && !name.empty()) {
                name += '-';
            }
            wordEnded = false;
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == ' ' || c == '-' || c == '/' || c == '\t') {
            wordEnded = true;
        }
        // Other punctuation is dropped and joins nothing: "No." -> "no".
    }
    return name;
}

std::string OptionName(const DialogField& field)
{
    return field.optionName.empty() ? OptionNameFromLabel(PlainLabel(field.label)) : field.optionName;
}

std::string FieldCaption(const DialogField& field)
{
    return field.label.empty() ? OptionName(field) : PlainLabel(field.label);
}

std::vector<FormOption> ListFormOptions(const DialogForm& form)
{
    std::vector<FormOption> options;
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        const DialogField& field = form.fields[i];
        // The field index travels with the option so that the help can look up the field's kind
        // for its placeholder.
        options.push_back({OptionName(field), i, TakesValue(field), Description(field)});
    }
    return options;
}

std::string FormOptionsHelp(const DialogForm& form)
{
    std::string text;
    for (const FormOption& option : ListFormOptions(form)) {
        std::string usage = "  --" + option.name;
        if (option.takesValue) {
            usage += " " + Placeholder(form.fields[option.field]);
        }
        constexpr std::size_t column = 28;
        // Descriptions line up at column 28; a longer option still gets two blanks before its
        // description.
        usage += usage.size() < column ? std::string(column - usage.size(), ' ') : std::string("  ");
        text += usage + option.description + "\n";
    }
    return text;
}

FormFill FillForm(DialogForm& form, const std::vector<GivenOption>& given)
{
    form.Reset();
    // Holds pointers into given, which outlives this list; the match is kept so the name need not
    // be looked up again.
    std::vector<std::pair<Match, const GivenOption*>> texts;
    for (const GivenOption& option : given) {
        const auto match = FindOption(form, option.name);
        if (!match) {
            return Usage("unknown option --" + option.name);
        }
        const DialogField& field = form.fields[match->field];
        if (TakesValue(field) && !option.value) {
            return Usage("--" + option.name + " needs a value");
        }
        if (field.kind == FieldKind::Text || field.kind == FieldKind::LongText) {
            texts.emplace_back(*match, &option);
        } else if (auto failed = Click(form, *match, option)) {
            return *failed;
        }
    }
    // The boxes are typed after every click, so a box that a check box
    // enables takes its text whatever the order of the options.
    for (const auto& [match, option] : texts) {
        // Whether the box is enabled is read only now, after the clicks have had their effect on
        // the form.
        const DialogField& field = form.fields[match.field];
        if (!field.enabled) {
            return {FormFillStatus::Refused, FieldCaption(field) + ": not available with the other choices given",
                    FieldRefusal{field.objectName, "", false}};
        }
        form.Set(match.field, Latin1FromUtf8(*option->value));
    }
    if (auto refusal = form.Ok()) {
        // A refusal names its field by object name; if the form has no such field, that name
        // itself goes into the message.
        const auto index = form.IndexOf(refusal->field);
        const std::string caption = index ? FieldCaption(form.fields[*index]) : refusal->field;
        std::string message = caption + ": " + (refusal->reason.empty() ? "refused" : refusal->reason);
        // The message had to be built first, because the refusal is moved away here.
        return {FormFillStatus::Refused, std::move(message), std::move(refusal)};
    }
    return {};
}

}  // namespace sorvanta
