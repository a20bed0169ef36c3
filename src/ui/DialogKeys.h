#pragma once

class QPushButton;
class QWidget;

namespace sorvanta::ui {

// The captions of every dialog's two buttons.
inline constexpr const char* OkCaption = "&OK";
inline constexpr const char* CancelCaption = "&Cancel";

// In the program's dialogs Enter moves to the next field and the Up arrow to
// the previous one, in every text box of the dialog.
void UseFieldKeys(QWidget& dialog);

// A button of such a dialog: Enter never presses it, because Enter moves on.
QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName);

}  // namespace sorvanta::ui
