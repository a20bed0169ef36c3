#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sorvanta::ui {

// What the window program was started with: sorvanta [PIECE.PCR], --help or
// --version.
struct WindowCommandLine {
    bool help = false;
    bool version = false;
    std::optional<QString> piece;
    QString error;  // why the arguments are no command line of the program; empty when they are
};

// arguments as QCoreApplication::arguments() gives them, the program first.
// Before the application exists its own options (-platform ...) are still
// among them: with qtOptionsPresent, options it does not know are no error.
WindowCommandLine ParseWindowCommandLine(const QStringList& arguments, bool qtOptionsPresent);

QString WindowHelpText();
QString WindowVersionText();

}  // namespace sorvanta::ui
