#pragma once

#include <QDialog>

#include "ports/Platform.h"

namespace sorvanta::ui {

// frmAbout: the program's icon and version, and this system's values.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(QWidget* parent, const SystemInformation& system);
};

}  // namespace sorvanta::ui
