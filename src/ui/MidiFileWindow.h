#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace sorvanta {
class MidiFileDialog;
struct MidiSettings;
enum class MidiFileField;
}  // namespace sorvanta

namespace sorvanta::ui {

// frmMidFile, "Create .Mid File": patch, reverb, volume, PPQN with its spin
// button, copyright, title, Active Sense with its interval, OK, Cancel and
// Abort. The presenter holds every box's text and the button rules.
class MidiFileWindow : public QDialog {
    Q_OBJECT
public:
    MidiFileWindow(QWidget* parent, bool scaleWindows);

    // Shows the dialog modally for the presenter (filled by the command) and
    // returns once it is hidden or closed; OK takes the numbers into settings.
    void Run(MidiFileDialog& presenter, MidiSettings& settings, std::string& dialogStatus);
    // Closing the window is Cancel.
    void reject() override;

private:
    QLineEdit* AddNumberBox(const char* name, const char* caption, int row);
    void ShowPresenterStateFrom(const MidiFileDialog& dialog);
    void Ok();
    void Spin(MidiFileField field, int step);
    QWidget* Box(MidiFileField field) const;

    MidiFileDialog* presenter = nullptr;
    MidiSettings* settings = nullptr;
    std::string* dialogStatus = nullptr;
    QLineEdit* patch = nullptr;
    QLineEdit* reverb = nullptr;
    QLineEdit* volume = nullptr;
    QLineEdit* midTempo = nullptr;
    QLineEdit* copyright = nullptr;
    QPlainTextEdit* title = nullptr;
    QCheckBox* activeSense = nullptr;
    QLineEdit* activeSenseInterval = nullptr;
    bool scaleWindows = false;
    bool placed = false;
};

}  // namespace sorvanta::ui
