#pragma once

#include <QFileDialog>

namespace sorvanta::ui {

// The setting that picks Qt's own file and folder chooser in place of the
// desktop's (its portal where one runs): "FileDialog=Qt".
inline constexpr const char* FileDialogKey = "FileDialog";

// The options every file and folder chooser of the program opens with.
QFileDialog::Options FileChooserOptions();

}  // namespace sorvanta::ui
