#pragma once

namespace sorvanta {

// The keys the entry screen acts on (all without Shift unless named).
enum class EntryKey {
    Enter,
    Tab,
    ShiftTab,
    Up,
    Escape,
    Home,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    AltI,
    AltX,
    Other,  // any other key: the entry screen only takes note of it
};

}  // namespace sorvanta
