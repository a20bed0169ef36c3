/*
 * Lets a test drive an EntryPresenter without a window. The presenter's calls through EntryView
 * land in plain public fields, one array slot per text field, and the test reads them there or
 * through Text and Visible. Keys go the other way: Type hands each one to the presenter, applies
 * the answer to the stored text and reports the edit. Both directions share text and selected, so
 * what the presenter shows during typing affects the next key.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "entry/EntryPresenter.h"
#include "entry/EntryView.h"

namespace sorvanta::testing {

// Stands in for the window's entry area: keeps what the presenter shows and
// types like a line edit (a selected text is replaced by the first key).
class FakeEntryView : public EntryView {
public:
    std::array<std::string, entryTextFieldCount> text{};
    std::array<bool, entryTextFieldCount> fieldVisible{};
    std::array<bool, entryTextFieldCount> labelVisible{};
    std::array<std::string, entryTextFieldCount> caption{};
    std::array<bool, entryTextFieldCount> selected{};
    bool entryEnabled = false;
    bool menusEnabled = true;
    EntryField focus = EntryField::None;

    FakeEntryView() { fieldVisible.fill(true); labelVisible.fill(true); }

    void ShowText(EntryField field, const std::string& t) override
    {
        text[Index(field)] = t;
        // Newly shown text is unselected, so typing appends to it unless SelectAllText follows.
        selected[Index(field)] = false;
    }
    void SelectAllText(EntryField field) override { selected[Index(field)] = true; }
    void SetFieldVisible(EntryField field, bool visible) override { fieldVisible[Index(field)] = visible; }
    void SetLabelVisible(EntryField field, bool visible) override { labelVisible[Index(field)] = visible; }
    void SetLabelCaption(EntryField field, const std::string& c) override { caption[Index(field)] = c; }
    void SetEntryEnabled(bool enabled) override { entryEnabled = enabled; }
    void SetMenusEnabled(bool enabled) override { menusEnabled = enabled; }
    void SetFocus(EntryField field) override { focus = field; }

    const std::string& Text(EntryField field) const { return text[Index(field)]; }
    bool Visible(EntryField field) const { return fieldVisible[Index(field)]; }

    // Types into the focused field as a line edit would; '\b' is Backspace.
    void Type(EntryPresenter& presenter, const std::string& keys)
    {
        // Read once: if the presenter moves the focus during the loop, the remaining keys still go
        // to this field.
        const EntryField field = focus;
        std::string& t = text[Index(field)];
        for (char key : keys) {
            // The presenter sees the key before the text changes, and the character it returns is
            // entered in its place.
            const char c = presenter.KeyTyped(field, key);
            if (selected[Index(field)]) {
                t.clear();
                selected[Index(field)] = false;
                if (c == '\b') {
                    presenter.FieldEdited(field, t);
                    // The selection was all there was to delete; going on would report the same
                    // edit twice.
                    continue;
                }
            }
            if (c == '\b') {
                if (!t.empty()) t.pop_back();
            } else {
                t.push_back(c);
            }
            presenter.FieldEdited(field, t);
        }
    }
};

}  // namespace sorvanta::testing
