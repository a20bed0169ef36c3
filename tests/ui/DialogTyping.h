#pragma once

// A user's hands on the window and its dialogs, for the widget tests: keys
// to the focused control, typing into a box, clicks, and OK that must close.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace sorvanta::testing::typing {

template <typename Widget>
Widget& Child(QWidget& parent, const char* name)
{
    auto* child = parent.findChild<Widget*>(name);
    if (!child)
        throw std::runtime_error(std::string("no control ") + name);
    return *child;
}

// Keys to the control that has the focus inside a window.
inline void Key(QWidget& window, Qt::Key key)
{
    QTest::keyClick(window.focusWidget(), key);
}

inline void Type(QWidget& window, const char* text)
{
    QTest::keyClicks(window.focusWidget(), QString::fromLatin1(text));
}

// Clicks into a box of a dialog and types, as a user would.
inline void TypeInto(QDialog& dialog, const char* box, const char* text)
{
    auto& field = Child<QLineEdit>(dialog, box);
    field.setFocus();
    QTest::keyClicks(&field, QString::fromLatin1(text));
}

// The dialog the script was handed, once it has the keyboard. The widget's
// own activation is waited for: the platform may count the window active
// before the dialog has been told, and keys typed then find its box unselected.
inline void WaitActive(QDialog& dialog)
{
    dialog.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }))
        ADD_FAILURE() << "the dialog " << dialog.windowTitle().toStdString() << " never became active";
}

inline void Click(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(6, 6));
}

// OK, which must close the dialog; a dialog it leaves open fails the test
// and is cancelled, so that the test goes on.
inline void PressOk(QDialog& dialog)
{
    Click(Child<QPushButton>(dialog, "btnOK"));
    if (dialog.isVisible()) {
        ADD_FAILURE() << dialog.windowTitle().toStdString() << ": OK was refused, focus in "
                      << dialog.focusWidget()->objectName().toStdString();
        dialog.reject();
    }
}

}  // namespace sorvanta::testing::typing
