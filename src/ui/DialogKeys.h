#pragma once

#include "ports/DialogForm.h"  // the buttons' captions

class QDialog;
class QKeyEvent;
class QObject;
class QPushButton;
class QWidget;

namespace sorvanta::ui {

// A button of a dialog where Enter moves to the next field: Enter never
// presses it.
QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName);

// The program's dialogs move on with Enter as with Tab, from any control (a
// check box or a button too), and back with the Up arrow as with Shift+Tab;
// option buttons keep their arrows for moving between the choices. Answers
// whether the key was one of these and the focus has moved.
bool MoveFocusForKey(QObject* control, const QKeyEvent& key);
// The same rule for every control of a dialog built by hand, installed once
// its controls exist.
void EnterMovesFocus(QDialog& dialog);

}  // namespace sorvanta::ui
