#pragma once

#include <array>
#include <string_view>

namespace sorvanta {

// The controls of the entry area in tab order: the nine text fields, then
// the two buttons. None stands for the focus being outside the entry area.
enum class EntryField {
    Tempo,
    Track,
    Item,
    Bar,
    Note,
    Octave,
    NoteValue,
    Adjustment,
    Dynamics,
    Accept,
    Exit,
    None,
};

inline constexpr int entryTextFieldCount = 9;
inline constexpr int entryControlCount = 11;

constexpr int Index(EntryField field) { return static_cast<int>(field); }
constexpr EntryField FieldAt(int index) { return static_cast<EntryField>(index); }
constexpr bool IsTextField(EntryField field) { return Index(field) < entryTextFieldCount; }
// The control names the window gives the widgets.
constexpr std::string_view ControlName(EntryField field)
{
    constexpr std::array<std::string_view, entryControlCount> names = {
        "txtTempo", "txtTrack", "txtItem", "txtBar", "txtNote", "txtOcta",
        "txtDur",   "txtAdj",   "txtDyn",  "btnAccept", "btnExitTDWfrm"};
    return field == EntryField::None ? std::string_view{} : names[Index(field)];
}

}  // namespace sorvanta
