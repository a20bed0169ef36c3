#pragma once

class QWidget;

namespace sorvanta::ui {

// In the program's dialogs Enter moves to the next field and the Up arrow to
// the previous one, in every text box of the dialog.
void UseFieldKeys(QWidget& dialog);

}  // namespace sorvanta::ui
