#pragma once

#include <array>

#include <QDialog>

#include "entry/NoteOptionsDialog.h"

class QRadioButton;

namespace sorvanta::ui {

// The Qt view of the Options at Note dialog.
class EntryNoteOptionsView : public QDialog {
    Q_OBJECT
public:
    EntryNoteOptionsView(NoteOptionsDialog& dialog, QWidget* parent, bool scaleWindows);

    void reject() override;

private:
    void PressOk();

    NoteOptionsDialog& dialog_;
    std::array<QRadioButton*, NoteOptionsDialog::options.size()> options_{};
};

}  // namespace sorvanta::ui
