#pragma once

#include "app/FormPlacement.h"

class QWidget;

namespace sorvanta::ui {

ScreenSize PrimaryScreenSize();
FormGeometry CurrentGeometry(const QWidget& window);
// Moves and sizes the window; a ratio other than 1 also scales its font, so
// the layouts scale every control with it.
void ApplyPlacement(QWidget& window, const FormPlacement& placement);
// The load step of a dialog: centred, and scaled when asked for.
void PlaceDialogWindow(QWidget& dialog, bool scaleWindows);

}  // namespace sorvanta::ui
