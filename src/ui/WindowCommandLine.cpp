/*
 * Turns the window program's arguments into a WindowCommandLine and supplies the help and version
 * texts, while printing, exit codes and opening the piece stay with the caller.
 */
#include "ui/WindowCommandLine.h"

#include <QCommandLineParser>

#include "ports/ProgramInfo.h"

namespace sorvanta::ui {

WindowCommandLine ParseWindowCommandLine(const QStringList& arguments, bool qtOptionsPresent)
{
    QCommandLineParser parser;
    // "-h" is help, and Qt's own "-reverse" is one word, not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    const bool parsed = parser.parse(arguments);

    WindowCommandLine line;
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    // Help and version come before a parse error, so "--help --bogus" still gives the help. With
    // qtOptionsPresent neither error nor piece is set: in "-platform offscreen A.PCR" the parser
    // takes "offscreen" for a positional argument, so the pieces cannot be told apart yet.
    if (line.help || line.version || qtOptionsPresent)
        return line;
    const QStringList pieces = parser.positionalArguments();
    // A parse error is reported ahead of the count of pieces. At most one of error and piece is
    // set; with no arguments both stay empty.
    if (!parsed) {
        line.error = parser.errorText();
    } else if (pieces.size() > 1) {
        line.error = QStringLiteral("one piece at a time, not %1").arg(pieces.size());
    } else if (pieces.size() == 1) {
        line.piece = pieces.front();
    }
    return line;
}

QString WindowHelpText()
{
    return QStringLiteral(
        "Usage: sorvanta [OPTION]... [PIECE.PCR | PIECE.PCR/PIECE.PCR]\n"
        "Opens the Sorvanta window, and the piece when one is named, as File, Open\n"
        "would.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "\n"
        "Qt's own options (-platform NAME, -style NAME, ...) are also taken. For scripts\n"
        "and batch work see sorvanta-cli --help.\n");
}

QString WindowVersionText()
{
    return QStringLiteral("sorvanta (%1) %2\n").arg(QLatin1String(ProgramTitle), QLatin1String(ProgramVersionText));
}

}  // namespace sorvanta::ui
