#pragma once

#include "ports/FormPlacement.h"

class QWidget;

namespace sorvanta::ui {

ScreenSize PrimaryScreenSize();
FormGeometry CurrentGeometry(const QWidget& window);
// A window scaled for a wide screen can come out larger than the screen
// (the windows here are laid out larger than for 640 pixels): it is then
// shrunk to fit, ratio and all, and centred.
FormPlacement FitOnScreen(FormPlacement placement, ScreenSize screen);
// Moves and sizes the window, fitted on the screen; a ratio other than 1
// also scales its font, so the layouts scale every control with it.
void ApplyPlacement(QWidget& window, const FormPlacement& placement);
// The load step of a dialog: centred, and scaled when asked for.
void PlaceDialogWindow(QWidget& dialog, bool scaleWindows);

}  // namespace sorvanta::ui
