/*
 * Builds a dialog's table of fields and keeps what each one shows. The Add functions append
 * fields, and later calls find them by objectName. The named setters and Spin all end in the Set
 * that takes an index, which stores the value first and then calls onChange, so the handler reads
 * the new state. Reset does the same for the whole form at once, and Ok only reads.
 */
#include "ports/DialogForm.h"

#include <stdexcept>
#include <utility>

namespace sorvanta {

DialogForm::DialogForm(std::string objectName, std::string title)
    : objectName(std::move(objectName)), title(std::move(title))
{
}

DialogField& DialogForm::Add(DialogField field)
{
    // A value the caller filled in is kept; otherwise the default shows even before the first
    // Reset. onChange does not run here.
    if (field.value.empty()) {
        field.value = field.defaultValue;
    }
    fields.push_back(std::move(field));
    return fields.back();
}

namespace {

DialogField MakeField(std::string name, std::string label, FieldKind kind, std::string defaultValue)
{
    DialogField field;
    field.objectName = std::move(name);
    field.label = std::move(label);
    field.kind = kind;
    field.defaultValue = std::move(defaultValue);
    return field;
}

}  // namespace

DialogField& DialogForm::AddText(std::string name, std::string label, std::string defaultText)
{
    return Add(MakeField(std::move(name), std::move(label), FieldKind::Text, std::move(defaultText)));
}

DialogField& DialogForm::AddLongText(std::string name, std::string label, std::string defaultText)
{
    return Add(MakeField(std::move(name), std::move(label), FieldKind::LongText, std::move(defaultText)));
}

DialogField& DialogForm::AddCheck(std::string name, std::string label, bool tickedByDefault)
{
    return Add(MakeField(std::move(name), std::move(label), FieldKind::Check,
                         tickedByDefault ? CheckedValue : UncheckedValue));
}

DialogField& DialogForm::AddList(std::string name, std::string label, std::vector<FieldChoice> entries,
                                 std::string defaultEntry)
{
    DialogField field = MakeField(std::move(name), std::move(label), FieldKind::List, std::move(defaultEntry));
    field.choices = std::move(entries);
    return Add(std::move(field));
}

DialogField& DialogForm::AddOptions(std::string name, std::string label, std::vector<FieldChoice> choices,
                                    std::string defaultChoice)
{
    DialogField field = MakeField(std::move(name), std::move(label), FieldKind::Options, std::move(defaultChoice));
    field.choices = std::move(choices);
    return Add(std::move(field));
}

// Linear search; with duplicate names the first field wins.
std::optional<std::size_t> DialogForm::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].objectName == name) {
            return i;
        }
    }
    return std::nullopt;
}

DialogField& DialogForm::Field(std::string_view name)
{
    // The cast only takes back the const that as_const added, as this overload runs on a non-const
    // form.
    return const_cast<DialogField&>(std::as_const(*this).Field(name));
}

const DialogField& DialogForm::Field(std::string_view name) const
{
    const auto index = IndexOf(name);
    if (!index) {
        throw std::out_of_range("dialog " + objectName + " has no field " + std::string(name));
    }
    return fields[*index];
}

std::optional<std::size_t> DialogForm::Chosen(std::string_view name) const
{
    const DialogField& field = Field(name);
    for (std::size_t i = 0; i < field.choices.size(); ++i) {
        if (field.choices[i].objectName == field.value) {
            return i;
        }
    }
    // The value matches no choice, as "" does in an option group with nothing chosen.
    return std::nullopt;
}

void DialogForm::Reset()
{
    // Every field is restored and enabled before the single onChange call, so the handler can
    // disable some again without meeting values from the last showing.
    for (DialogField& field : fields) {
        field.value = field.defaultValue;
        field.enabled = true;
    }
    if (onChange) {
        onChange(*this, static_cast<std::size_t>(-1));
    }
}

void DialogForm::Set(std::size_t index, std::string value)
{
    // at() throws for an index past the end, before onChange can run.
    fields.at(index).value = std::move(value);
    if (onChange) {
        // A handler that calls Set comes back in here, so it must stop by itself.
        onChange(*this, index);
    }
}

void DialogForm::Set(std::string_view name, std::string value)
{
    Field(name);  // throws for a name the form lacks
    Set(*IndexOf(name), std::move(value));
}

void DialogForm::SetChecked(std::string_view name, bool checked)
{
    Set(name, checked ? CheckedValue : UncheckedValue);
}

void DialogForm::Choose(std::string_view name, std::size_t choice)
{
    // choice counts from 0; at() throws when it is past the last one.
    Set(name, Field(name).choices.at(choice).objectName);
}

void DialogForm::Spin(std::string_view name, int step)
{
    const DialogField& field = Field(name);
    // Without a spin rule the press changes nothing and onChange stays quiet.
    if (field.spin) {
        Set(name, field.spin(field.value, step));
    }
}

std::optional<FieldRefusal> DialogForm::Ok() const
{
    for (const DialogField& field : fields) {
        // A disabled field cannot block OK, whatever text it still holds.
        if (!field.enabled || !field.rule) {
            continue;
        }
        if (auto refusal = field.rule(*this)) {
            // A rule may name another field for the focus; only an empty name becomes the field
            // whose rule refused.
            if (refusal->field.empty()) {
                refusal->field = field.objectName;
            }
            return refusal;
        }
    }
    return std::nullopt;
}

std::string PlainLabel(std::string_view label)
{
    std::string plain;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // The mark is skipped and the character after it copied unexamined, so "A&&B" gives "A&B".
        // A lone '&' at the very end stays.
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
        }
        plain += label[i];
    }
    return plain;
}

}  // namespace sorvanta
