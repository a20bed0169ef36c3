#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "ports/DialogForm.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace sorvanta::ui {

// The one window of every parameter dialog, built from the form's table of
// fields: a label and a control per field (text box, check box, option
// buttons), each control named as its field, then the reason line and the
// buttons. The conventions of the program's dialogs live here: the fields
// are reset each time it is shown, the focus starts in the first enabled
// box, a box selects its whole text when it gets the focus, Enter moves on
// as Tab does and the Up arrow back as Shift+Tab, OK runs the form's rules
// and puts the focus into the first refused field, and Cancel, Esc and
// closing the window cancel.
class FormWindow : public QDialog {
    Q_OBJECT
public:
    FormWindow(DialogForm& form, QWidget* parent, bool scaleWindows);
    ~FormWindow() override;

    // Resets the form, shows the dialog modally and answers how it ended.
    DialogOutcome Run();
    // OK: closes only when the form's rules accept every field.
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FieldWidgets {
        QWidget* control = nullptr;  // the box, the check box or the group's frame
        QLabel* label = nullptr;
        QButtonGroup* group = nullptr;
        std::vector<QRadioButton*> buttons;
        QWidget* spin = nullptr;
    };

    void AddField(std::size_t index, int row, int column);
    void AddButtons(int row);
    void WatchKeys(QWidget* control);
    void ShowFormState();
    void ShowField(std::size_t index);
    void UserChanged(std::size_t index, std::string value);
    void FocusField(std::size_t index);
    QWidget* FocusTarget(std::size_t index) const;
    // A refused control carries the reason for screen readers while it has
    // the focus.
    void Describe(QWidget* control, const QString& why);
    void ForgetDescription();
    void FitTitle();

    DialogForm& form;
    std::vector<FieldWidgets> widgets;
    QLabel* reason = nullptr;
    QPointer<QWidget> described;
    // Ended before the members go: the children's destruction moves the focus.
    QMetaObject::Connection watchingFocus;
    DialogOutcome outcome = DialogOutcome::Cancelled;
    bool scaleWindows = false;
    bool showing = false;  // the window sets the controls; no user change
};

}  // namespace sorvanta::ui
