#pragma once

#include <Qt>

namespace sorvanta::ui {

// Shift, Ctrl and the like are pressed on the way to a key, not keys of
// their own.
inline bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

}  // namespace sorvanta::ui
