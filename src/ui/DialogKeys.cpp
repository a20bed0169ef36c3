/*
 * Turns Enter and the Up arrow into Tab and Shift+Tab for dialogs. EnterMovesFocus puts one filter
 * on the controls that can take the focus, and the filter hands their key presses to
 * MoveFocusForKey. That sends the control a made-up key and reports the real one as used, so the
 * control never sees it.
 */
#include "ui/DialogKeys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace sorvanta::ui {
namespace {

class EnterMovesFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && MoveFocusForKey(watched, *static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), &dialog);
    button->setObjectName(QString::fromLatin1(objectName));
    // Push buttons in a QDialog start out auto-default, which is what lets Enter press them.
    button->setAutoDefault(false);
    return button;
}

bool MoveFocusForKey(QObject* control, const QKeyEvent& key)
{
    // The keypad's Enter carries KeypadModifier and is let through; Shift+Enter or Ctrl+Up is left
    // to the control.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool up = key.key() == Qt::Key_Up && !qobject_cast<QRadioButton*>(control);
    if (!enter && !up)
        return false;
    // As Tab and Shift+Tab, so the focus follows the tab order; Enter
    // itself neither beeps nor presses a button.
    QKeyEvent tab(QEvent::KeyPress, enter ? Qt::Key_Tab : Qt::Key_Backtab, enter ? Qt::NoModifier : Qt::ShiftModifier);
    // The made-up key passes through the same filter, but as Tab or Backtab it matches neither
    // test above and reaches the control.
    QCoreApplication::sendEvent(control, &tab);
    return true;
}

void EnterMovesFocus(QDialog& dialog)
{
    auto* filter = new EnterMovesFocusFilter(&dialog);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(filter);
    }
}

}  // namespace sorvanta::ui
