#pragma once

#include <string>

namespace sorvanta::ui {

// The entry screen's part of the main window: its fields and its two modes.
// The entry screen binds it into the window; until it does, the window has
// no entry fields and stays in menu mode.
class EntryAreaBinding {
public:
    virtual ~EntryAreaBinding() = default;

    virtual void SetTempoText(const std::string& text) = 0;
    virtual void SetTrackText(const std::string& text) = 0;
    virtual void FocusTempo() = 0;
    virtual void EnterEntryMode() = 0;
    virtual void LeaveEntryMode() = 0;
};

}  // namespace sorvanta::ui
