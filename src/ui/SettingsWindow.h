#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;

namespace sorvanta {
class SettingsDialog;
enum class SettingsField;
}  // namespace sorvanta

namespace sorvanta::ui {

// frmMisc, Set Parameters: six rows of label, value box, spin button and
// "Default for all Titles" box. The presenter holds the texts and the
// boxes, and checks OK; this window shows them and passes the user's edits on.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(QWidget* parent, bool scaleWindows);

    // Shows the dialog modally for the presenter (filled by the command) and
    // returns once it has closed.
    void Run(SettingsDialog& presenter);

private:
    static constexpr int rowCount = 6;
    void AddRow(int row, SettingsField field, const char* caption, const char* box,
                const char* spin, const char* defaultBox);
    void ShowPresenterState();
    void Ok();

    SettingsDialog* presenter = nullptr;
    std::array<QLineEdit*, rowCount> boxes{};
    std::array<QCheckBox*, rowCount> defaultBoxes{};
    bool scaleWindows = false;
    bool placed = false;
};

}  // namespace sorvanta::ui
