/*
 * Runs the window program from its arguments to the event loop. The command line is parsed twice:
 * once before QApplication exists, for help and version only, and once after it, when errors count
 * and the piece is taken. Then WindowApplication starts, its window is shown, and a named piece is
 * opened last.
 */
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <QIcon>

#include "ports/ProgramInfo.h"
#include "storage/IgnoreFileSizeSignal.h"
#include "ui/MainWindow.h"
#include "ui/FocusFrameStyle.h"
#include "ui/WindowApplication.h"
#include "ui/WindowCommandLine.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace sorvanta::ui;
    sorvanta::IgnoreFileSizeSignal();
    // --help and --version answer without a window, and so without a display.
    const WindowCommandLine early = ParseWindowCommandLine(ArgumentsOf(argc, argv), true);
    if (early.help || early.version) {
        // Help wins when both options are given.
        Print(stdout, early.help ? WindowHelpText() : WindowVersionText());
        return 0;
    }

    // QApplication takes its own options out of the arguments, so the parse below can treat an
    // unknown option as an error.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sorvanta"));
    QApplication::setApplicationVersion(QLatin1String(sorvanta::ProgramVersionText));
    // The installed desktop entry, sorvanta.desktop, gives the window its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("sorvanta"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/sorvanta.png")));
    // QApplication takes ownership of the style.
    QApplication::setStyle(new FocusFrameStyle);
    const WindowCommandLine line = ParseWindowCommandLine(QApplication::arguments(), false);
    if (!line.error.isEmpty()) {
        Print(stderr, QStringLiteral("sorvanta: %1\nTry 'sorvanta --help' for more information.\n").arg(line.error));
        // Exit code 2 stands for a wrong command line, 1 below for a failed start.
        return 2;
    }
    // Start-up moves into the file directory; a relative name is the shell's.
    const std::optional<QString> piece =
        line.piece ? std::optional(QDir::current().absoluteFilePath(*line.piece)) : std::nullopt;

    // Declared after the QApplication and so destroyed before it, as widgets need.
    WindowApplication program;
    if (!program.Start())
        return 1;
    program.Window().show();
    if (piece)
        program.OpenNamedPiece(*piece);
    return application.exec();
}
