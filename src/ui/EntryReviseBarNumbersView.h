/*
 * Declares a view on a ReviseBarNumbersDialog that belongs to the caller and must outlive it.
 */
#pragma once

#include <QDialog>

#include "entry/ReviseBarNumbersDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace sorvanta::ui {

// The Qt view of the Revise Bar Numbers dialog.
class EntryReviseBarNumbersView : public QDialog {
    Q_OBJECT
public:
    EntryReviseBarNumbersView(ReviseBarNumbersDialog& dialog, QWidget* parent, bool scaleWindows);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLabels();
    void PressOk();

    ReviseBarNumbersDialog& dialog_;
    // The controls are children of the view, which deletes them; these pointers own nothing.
    QRadioButton* barNo_ = nullptr;
    QRadioButton* offset_ = nullptr;
    QLineEdit* fromItem_ = nullptr;
    QLineEdit* noItems_ = nullptr;
    QLineEdit* barNumber_ = nullptr;
    // Kept because the texts change with the mode; the first box's label never changes and is not
    // kept.
    QLabel* noItemsLabel_ = nullptr;
    QLabel* barNumberLabel_ = nullptr;
};

}  // namespace sorvanta::ui
