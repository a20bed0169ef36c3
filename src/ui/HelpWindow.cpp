/*
 * Shows an HTML help file in a text browser and searches it. Topics are anchors in that one file,
 * so opening a topic means loading the file with a URL fragment; Load does this for both the
 * contents and the numbered topics. The browser's text cursor is shared state: each search goes on
 * from where it stands, and showing the contents puts it back at the top. The label under the
 * browser reports on the last search, so changing the page clears it.
 */
#include "ui/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace sorvanta::ui {
namespace {

// Built into the program, so this page can be shown even when the help file cannot be opened.
const char* const UsingHelpPage = R"(<html><body>
<h1>Using Help</h1>
<p>The help viewer shows the help file of Sorvanta. Links in blue lead to other topics;
<b>Back</b> returns to the topic you came from and <b>Contents</b> to the list of topics.</p>
<p><b>F1</b> opens the topic of what you are doing: press it while a menu item is
highlighted, in a dialog, or on the entry screen.</p>
<p><b>Search</b>: type a word or a few words in the search box and press Enter or the
Search button; the next place that holds them is shown and highlighted. Press Enter again
for the place after it; the search starts over from the top at the end of the file.</p>
<p>The viewer stays open beside the main window while you work, and closes with the program.</p>
</body></html>)";

QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the search box
    // would then press one of them besides starting the search.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, const QString& file) : QDialog(parent), helpFile(file)
{
    setObjectName(QStringLiteral("frmHelpViewer"));
    setWindowTitle(QStringLiteral("Sorvanta Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    QPushButton* contents = MakeButton("btnContents", QStringLiteral("&Contents"), this);
    QPushButton* back = MakeButton("btnBack", QStringLiteral("&Back"), this);
    QPushButton* usingHelp = MakeButton("btnUsingHelp", QStringLiteral("&Using Help"), this);
    searchText = new QLineEdit(this);
    searchText->setObjectName(QStringLiteral("txtSearch"));
    searchText->setPlaceholderText(QStringLiteral("Search"));
    QPushButton* search = MakeButton("btnSearch", QStringLiteral("&Search"), this);
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(usingHelp);
    bar->addWidget(searchText, 1);
    bar->addWidget(search);
    layout->addLayout(bar);

    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("txtHelp"));
    browser->setOpenLinks(true);
    layout->addWidget(browser, 1);
    searchResult = new QLabel(this);
    searchResult->setObjectName(QStringLiteral("lblSearchResult"));
    layout->addWidget(searchResult);

    connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(usingHelp, &QPushButton::clicked, this, &HelpWindow::ShowUsingHelp);
    connect(search, &QPushButton::clicked, this, &HelpWindow::Search);
    connect(searchText, &QLineEdit::returnPressed, this, &HelpWindow::Search);
    resize(640, 560);
}

// Returns false, with a message in place of the page, when the file is missing or unreadable. An
// empty fragment asks for the file without an anchor.
bool HelpWindow::Load(const QString& fragment)
{
    searchResult->clear();
    const QFileInfo file(helpFile);
    if (!file.isFile() || !file.isReadable()) {
        // The help file was not found at start-up; the viewer says so.
        browser->setHtml(QStringLiteral("<p>Cannot open the help file %1.</p>").arg(helpFile.toHtmlEscaped()));
        return false;
    }
    // The path is made absolute so that the URL does not depend on the working directory and
    // relative links in the file resolve against its folder.
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    browser->setSource(url);
    return true;
}

void HelpWindow::ShowContents()
{
    Load(QString());
    // Loading scrolls the view; the cursor is moved as well so that the next search begins at the
    // top.
    browser->moveCursor(QTextCursor::Start);
}

void HelpWindow::ShowContext(int context)
{
    // Context 25 becomes the fragment "25"; zero or a negative number means the contents.
    if (context <= 0) {
        ShowContents();
        return;
    }
    Load(QString::number(context));
}

void HelpWindow::ShowUsingHelp()
{
    searchResult->clear();
    browser->setHtml(QLatin1String(UsingHelpPage));
}

QString HelpWindow::CurrentFragment() const
{
    return browser->source().fragment();
}

void HelpWindow::Search()
{
    const QString words = searchText->text().trimmed();
    if (words.isEmpty())
        return;
    // A hit selects the words and leaves the cursor there, so the same search finds the next
    // place. With two hits in the page, the third Enter fails here, restarts from the top and
    // lands on the first one again.
    if (browser->find(words)) {
        searchResult->clear();
        return;
    }
    // From the top again.
    browser->moveCursor(QTextCursor::Start);
    if (browser->find(words))
        searchResult->setText(QStringLiteral("Searched from the top again."));
    else
        searchResult->setText(QStringLiteral("\"%1\" is not in the help file.").arg(words));
}

}  // namespace sorvanta::ui
