/*
 * The constructor does all the work: it stacks icon, heading, separator, one label for each system
 * line and an OK button in a single column. The controls are children of the window and go with
 * it. The window deletes itself when closed, so it has to be created with new and must not be
 * touched afterwards.
 */
#include "ui/AboutWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/AboutSystem.h"
#include "ports/ProgramInfo.h"

namespace sorvanta::ui {

AboutWindow::AboutWindow(QWidget* parent, const SystemInformation& system) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About %1").arg(QLatin1String(ProgramTitle)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // The parent is used without a test, so it must not be null, although QDialog itself would
    // accept that.
    icon->setPixmap(parent->windowIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(icon);

    auto* heading = new QLabel(QString::fromStdString(AboutHeading()), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    heading->setAlignment(Qt::AlignHCenter);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("linSeparator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    int row = 0;
    for (const std::string& text : AboutSystemLines(system)) {
        // Values from uname and /proc are the system's own text.
        auto* label = new QLabel(QString::fromLocal8Bit(text.c_str()), this);
        label->setObjectName(QStringLiteral("lblInfo(%1)").arg(row++));
        // Plain text keeps a value that happens to contain < or & from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Escape and the title bar's close button delete the window just as OK does.
    setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace sorvanta::ui
