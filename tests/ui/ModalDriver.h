#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace sorvanta::testing {

// Answers the modal dialogs that the code under test opens with exec(), one
// after the other: each step takes the next dialog, which must be of the
// step's type. A dialog nobody scripted fails the test and is rejected, so a
// test never hangs on it.
class ModalScript {
public:
    ModalScript()
    {
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
        poll.start();
    }
    ~ModalScript()
    {
        EXPECT_TRUE(steps.empty()) << steps.size() << " scripted dialog(s) never appeared";
    }

    template <typename Dialog>
    ModalScript& Then(std::function<void(Dialog&)> answer)
    {
        steps.push_back([answer](QWidget& widget) {
            auto* dialog = qobject_cast<Dialog*>(&widget);
            if (!dialog) {
                ADD_FAILURE() << "expected a " << Dialog::staticMetaObject.className() << ", got "
                              << widget.metaObject()->className() << " "
                              << widget.windowTitle().toStdString();
                return false;
            }
            answer(*dialog);
            return true;
        });
        return *this;
    }

private:
    void Poll()
    {
        QWidget* widget = QApplication::activeModalWidget();
        if (!widget || !widget->isVisible() || widget->property("scripted").toBool())
            return;
        widget->setProperty("scripted", true);
        widget->activateWindow();
        bool handled = false;
        if (steps.empty()) {
            ADD_FAILURE() << "unexpected dialog " << widget->windowTitle().toStdString();
        } else {
            auto step = std::move(steps.front());
            steps.pop_front();
            handled = step(*widget);
        }
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && !handled)
            dialog->reject();
    }

    QTimer poll;
    std::deque<std::function<bool(QWidget&)>> steps;
};

// The single-dialog form of ModalScript, for tests of one dialog.
template <typename Dialog>
void WhenModalShows(std::function<void(Dialog&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

}  // namespace sorvanta::testing
