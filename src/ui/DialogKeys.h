#pragma once

#include "ports/DialogForm.h"  // the buttons' captions

class QPushButton;
class QWidget;

namespace sorvanta::ui {

// In the program's dialogs Enter moves to the next field and the Up arrow to
// the previous one, in every text box of the dialog.
void UseFieldKeys(QWidget& dialog);

// A button of such a dialog: Enter never presses it, because Enter moves on.
QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName);

}  // namespace sorvanta::ui
