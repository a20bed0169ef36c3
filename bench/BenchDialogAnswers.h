#pragma once

// Answers the dialogs a command opens from the window benchmarks, as a user in
// a hurry would.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// What a user types and ticks in one dialog: a box's text, or "click" for
// a check box or an option button.
using Answers = std::vector<std::pair<const char*, const char*>>;

// Fills each dialog as it appears with the answers given for it (by its
// objectName), all tracks in the track selection, and presses OK. Messages
// are counted: a command that shows one has not done its work.
class DialogAnswers {
public:
    explicit DialogAnswers(std::map<std::string, Answers> answers) : answers(std::move(answers))
    {
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [this] { Answer(); });
        poll.start();
    }
    int messages = 0;

private:
    void Answer()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
            return;
        dialog->setProperty("answered", true);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            ++messages;
            std::cerr << "message: " << box->windowTitle().toStdString() << ": " << box->text().toStdString()
                      << "\n";
            box->accept();
            return;
        }
        if (auto* all = dialog->findChild<QCheckBox*>("chkTrack(0)"); all && !all->isChecked())
            all->click();
        for (const auto& [name, text] : answers[dialog->objectName().toStdString()]) {
            if (auto* box = dialog->findChild<QLineEdit*>(name))
                box->setText(QString::fromLatin1(text));
            else if (auto* button = dialog->findChild<QAbstractButton*>(name))
                button->click();
            else
                std::cerr << dialog->objectName().toStdString() << " has no " << name << "\n";
        }
        for (const char* ok : {"btnSelTrkOK", "btnOK"}) {
            if (auto* button = dialog->findChild<QPushButton*>(ok)) {
                button->click();
                break;
            }
        }
        if (dialog->isVisible()) {
            ++messages;
            std::cerr << dialog->objectName().toStdString() << " refused its answers at "
                      << (dialog->focusWidget() ? dialog->focusWidget()->objectName().toStdString() : "?") << "\n";
            dialog->reject();
        }
    }

    std::map<std::string, Answers> answers;
    QTimer poll;
};

}  // namespace bench
