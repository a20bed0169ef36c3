#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace sorvanta {
class DirectoryDialog;
}

namespace sorvanta::ui {

// frmDirectory, Change Directory for New Title: the current and the new
// directory, a Browse button that opens the desktop's folder chooser, and the
// default box.
class DirectoryWindow : public QDialog {
    Q_OBJECT
public:
    DirectoryWindow(QWidget* parent, bool scaleWindows);

    void Run(DirectoryDialog& presenter);

private:
    void Browse();
    void ShowPresenterState();
    void Ok();

    DirectoryDialog* presenter = nullptr;
    QLabel* currentDirectory = nullptr;
    QLabel* newDirectory = nullptr;
    QPushButton* browse = nullptr;
    QCheckBox* setAsDefault = nullptr;
    bool scaleWindows = false;
    bool placed = false;
};

}  // namespace sorvanta::ui
