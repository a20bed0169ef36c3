#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace sorvanta {
class DirectoryDialog;
}

namespace sorvanta::ui {

// frmDirectory, Change Directory for New Title: a drive list (Drive1, the
// mounted file systems), a directory list (Dir1: the path from the root down
// to the chosen directory, then its subdirectories; a double click or Enter
// opens one), the current and the new directory, and the default box.
class DirectoryWindow : public QDialog {
    Q_OBJECT
public:
    DirectoryWindow(QWidget* parent, bool scaleWindows);

    void Run(DirectoryDialog& presenter);

private:
    void Choose(const QString& directory);
    void ShowPresenterState();
    void FillDirectoryList(const QString& directory);
    void Ok();

    DirectoryDialog* presenter = nullptr;
    QComboBox* drives = nullptr;
    QListWidget* directories = nullptr;
    QLabel* currentDirectory = nullptr;
    QLabel* newDirectory = nullptr;
    QCheckBox* setAsDefault = nullptr;
    bool scaleWindows = false;
    bool placed = false;
};

}  // namespace sorvanta::ui
