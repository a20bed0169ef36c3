#include "ui/DialogKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace sorvanta::ui {
namespace {

class FieldKeys : public QObject {
public:
    explicit FieldKeys(QWidget& dialog) : QObject(&dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Move(watched, true);
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            Move(watched, false);
            return true;
        }
        return false;
    }

private:
    // The same as Tab and Shift+Tab, so the focus follows the tab order.
    static void Move(QObject* field, bool forward)
    {
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(field, &tab);
    }
};

}  // namespace

void UseFieldKeys(QWidget& dialog)
{
    auto* keys = new FieldKeys(dialog);
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        box->installEventFilter(keys);
    for (QPlainTextEdit* box : dialog.findChildren<QPlainTextEdit*>()) {
        box->setTabChangesFocus(true);
        box->installEventFilter(keys);
    }
}

QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), &dialog);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

}  // namespace sorvanta::ui
