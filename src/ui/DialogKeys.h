#pragma once

#include "ports/DialogForm.h"  // the buttons' captions

class QPushButton;
class QWidget;

namespace sorvanta::ui {

// A button of a dialog where Enter moves to the next field: Enter never
// presses it.
QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName);

}  // namespace sorvanta::ui
