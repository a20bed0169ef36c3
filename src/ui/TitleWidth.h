#pragma once

class QMessageBox;
class QWidget;

namespace sorvanta::ui {

// The width a window needs for its whole title in the title bar: the title
// in the bold face window managers draw it in, the icon and the three
// buttons; never wider than the screen.
int TitleWidth(const QWidget& window);

// A message box sizes itself to its text; this keeps it as wide as its
// title needs.
void WidenToTitle(QMessageBox& box);

}  // namespace sorvanta::ui
