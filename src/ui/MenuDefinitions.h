#pragma once

#include <QKeySequence>
#include <span>

namespace sorvanta::ui {

// One entry of the main window's menu bar. A separator has an empty caption.
struct MenuItemDefinition {
    const char* objectName;
    const char* caption;
    int helpContext;
    // The desktop's shortcut for the command, beside the access key.
    QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
    // Saving and leaving stay at hand while the entry screen has the menus off:
    // neither disturbs the item being typed.
    bool keptInEntryMode = false;
};

struct MenuDefinition {
    const char* objectName;
    const char* caption;
    int helpContext;
    std::span<const MenuItemDefinition> items;
};

// The menus of frmTDW from left to right. The recent-file entries of the File
// menu are not in the table: they are added at run time after its items.
std::span<const MenuDefinition> MainMenus();

}  // namespace sorvanta::ui
