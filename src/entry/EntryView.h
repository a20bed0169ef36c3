#pragma once

#include <string>

#include "entry/EntryField.h"

namespace sorvanta {


// What the entry presenter asks of the window's entry area. The Qt window
// implements it with its line edits, labels and buttons; tests use a fake.
class EntryView {
public:
    virtual ~EntryView() = default;

    virtual void ShowText(EntryField field, const std::string& text) = 0;
    // Selects the field's whole text, so that typing replaces it.
    virtual void SelectAllText(EntryField field) = 0;
    virtual void SetFieldVisible(EntryField field, bool visible) = 0;
    virtual void SetLabelVisible(EntryField field, bool visible) = 0;
    virtual void SetLabelCaption(EntryField field, const std::string& caption) = 0;
    // Entry mode: the nine fields enabled and the two buttons shown;
    // menu mode: fields disabled and buttons hidden.
    virtual void SetEntryEnabled(bool enabled) = 0;
    // The File, Edit, Play and Miscellaneous menus (Help always stays).
    virtual void SetMenusEnabled(bool enabled) = 0;
    virtual void SetFocus(EntryField field) = 0;
};

}  // namespace sorvanta
