/*
 * Shows one page of generated text at a time, with buttons that step through the pages. The pager
 * holds the position: the Previous and Next handlers move it and then call ShowPage, which
 * rebuilds the HTML and both buttons' states from it. Open sends the pager back to the start
 * before showing, so one window serves for repeated opening and closing.
 */
#include "ui/OverviewWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/FileNameText.h"

namespace sorvanta::ui {
namespace {

// The placement is given in twips; 15 make a pixel at 96 dpi.
constexpr int twipsPerPixel = 15;

QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(QLatin1String(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

OverviewWindow::OverviewWindow(QWidget* main, OverviewFacts pageFacts)
    : QWidget(main, Qt::Window), mainWindow(main), facts(std::move(pageFacts))
{
    setObjectName(QStringLiteral("frmHelp1"));
    setWindowTitle(QStringLiteral("Sorvanta - Overview"));
    auto* layout = new QVBoxLayout(this);
    page = new QLabel(this);
    page->setObjectName(QStringLiteral("lblPage"));
    page->setTextFormat(Qt::RichText);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->setWordWrap(true);
    page->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(page, 1);
    auto* buttons = new QHBoxLayout;
    previous = MakeButton("btnPrevious", "Previous", this);
    next = MakeButton("btnNext", "Next", this);
    QPushButton* exit = MakeButton("btnExit", "Exit", this);
    buttons->addStretch();
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    connect(previous, &QPushButton::clicked, this, [this] {
        pager.Previous();
        ShowPage();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        pager.Next();
        ShowPage();
    });
    // Closing just hides the window, as Qt::WA_DeleteOnClose isn't set here; the widgets stay for
    // the next Open.
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    resize(600, 460);
}

void OverviewWindow::Open()
{
    pager.Restart();
    ShowPage();
    const QRect main = mainWindow->frameGeometry();
    // Integer division makes 150 twips 10 pixels and 100 twips 6.
    move(main.width() - (width() + 150 / twipsPerPixel), main.top() + 100 / twipsPerPixel);
    show();
    raise();
    activateWindow();
}

// Gaining activation rebuilds the current page. ShowPage can thus run twice for one Open, so it
// must not move the pager.
void OverviewWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ShowPage();
    QWidget::changeEvent(event);
}

void OverviewWindow::ShowPage()
{
    QString html;
    for (const OverviewLine& line : OverviewPage(pager.Page(), facts)) {
        // Paths are spelt as the file system spells them.
        const QString text = FileNameToQString(line.text).toHtmlEscaped();
        // The text is already escaped, so a & or < in a path shows as itself and isn't read as
        // markup.
        html += line.heading ? QStringLiteral("<p style='margin-top:10px'><b><i>%1</i></b></p>").arg(text)
                             : QStringLiteral("<div>%1</div>").arg(text);
    }
    page->setText(html);
    previous->setEnabled(pager.PreviousEnabled());
    next->setEnabled(pager.NextEnabled());
}

}  // namespace sorvanta::ui
