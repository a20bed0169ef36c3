/*
 * Builds the main window's widgets and passes user actions on to handlers set from outside. The
 * menus come from the MainMenus table; each item gets its object name, and BindCommand later finds
 * it by that name, attaches the command and enables it. Handlers are tested when an event arrives,
 * so they may be set after the window is built. Choosing a bound item records its help context
 * before the command runs, and closing passes through closeEvent, which weighs a running command,
 * an earlier approval and the close handler in that order.
 */
#include "ui/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ui/FileNameText.h"
#include "ui/MenuDefinitions.h"
#include "ui/TrackColumn.h"

namespace sorvanta::ui {
namespace {

QLabel* MakePanel(const char* name, QWidget* parent)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Keeps the panel at full height while it has no text.
    panel->setMinimumHeight(panel->fontMetrics().height() + 8);
    // Texts may hold file names or other characters that a label would otherwise take for markup.
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

// The desktop's keys for a standard command, and the key Linux programs use
// for it where the key scheme lacks that one (the Windows scheme, which Qt
// also uses where no desktop says otherwise, has no Quit and redoes with
// Ctrl+Y only).
QList<QKeySequence> StandardShortcuts(QKeySequence::StandardKey key)
{
    // The added key goes first, since a menu shows the first shortcut of an action: Redo bound to
    // Ctrl+Y alone becomes Ctrl+Shift+Z, Ctrl+Y. A key the desktop already has is not added twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    QKeySequence linuxKey;
    if (key == QKeySequence::Quit)
        linuxKey = QKeySequence(Qt::CTRL | Qt::Key_Q);
    else if (key == QKeySequence::Redo)
        linuxKey = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    if (!linuxKey.isEmpty() && !keys.contains(linuxKey))
        keys.prepend(linuxKey);
    return keys;
}

// In a menu text a single ampersand marks the access key, so "A&B" must be written "A&&B" to
// appear as it is.
QString EscapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTDW"));
    BuildMenus();

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);

    lblTitle = new QLabel(central);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignHCenter);
    lblTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // Reserves the title's line, so the layout does not jump when the first title is set.
    lblTitle->setMinimumHeight(QFontMetrics(titleFont).height());
    outer->addWidget(lblTitle);

    auto* middle = new QHBoxLayout;
    entryArea = new QWidget(central);
    entryArea->setObjectName(QStringLiteral("entryArea"));
    // As wide as the entry fields need, so they never overlap.
    entryArea->setMinimumHeight(320);
    middle->addWidget(entryArea, 1);

    auto* countFrame = new QFrame(central);
    countFrame->setObjectName(QStringLiteral("fraItemCounts"));
    countFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* countLayout = new QVBoxLayout(countFrame);
    countLayout->setContentsMargins(2, 2, 2, 2);
    trackColumn = new TrackColumn(countFrame);
    countLayout->addWidget(trackColumn);
    middle->addWidget(countFrame, 0, Qt::AlignTop);
    outer->addLayout(middle, 1);

    outer->addWidget(BuildInstructionsFrame());
    setCentralWidget(central);
    resize(820, 600);
}

void MainWindow::BuildMenus()
{
    for (const MenuDefinition& definition : MainMenus()) {
        QMenu* menu = menuBar()->addMenu(QLatin1String(definition.caption));
        menu->setObjectName(QLatin1String(definition.objectName));
        // The menu and its action share one name; MenuAction and Menu tell them apart by type.
        menu->menuAction()->setObjectName(QLatin1String(definition.objectName));
        menu->menuAction()->setProperty("helpContext", definition.helpContext);
        // Copied into the lambda because aboutToShow does not say which menu is opening.
        const QString menuName = menu->objectName();
        connect(menu, &QMenu::aboutToShow, this, [this, menuName] {
            if (menuOpening)
                menuOpening(menuName);
        });
        for (const MenuItemDefinition& item : definition.items) {
            QAction* action = *item.caption == '\0' ? menu->addSeparator()
                                                     : menu->addAction(QLatin1String(item.caption));
            action->setObjectName(QLatin1String(item.objectName));
            action->setProperty("helpContext", item.helpContext);
            if (item.shortcut != QKeySequence::UnknownKey)
                action->setShortcuts(StandardShortcuts(item.shortcut));
            // The window holds the action too, so its shortcut works while
            // the menu is disabled.
            if (item.keptInEntryMode)
                addAction(action);
            // BindCommand lifts this once there is something to run.
            if (!action->isSeparator())
                action->setEnabled(false);
        }
        // Called after the table's items are in, so the recent files end up at the bottom of the
        // File menu.
        if (menu->objectName() == QLatin1String("mnuFile"))
            BuildRecentFileEntries(menu);
        // Help, and the View menu's switches, stay at hand while typing.
        if (menu->objectName() != QLatin1String("mnuHelp") && menu->objectName() != QLatin1String("mnuView"))
            commandMenus.push_back(menu);
    }
}

// Creates a separator at index 0 and a fixed set of empty entries after it, all hidden.
// SetRecentFiles only changes their text and visibility, so the actions and their connections last
// as long as the window.
void MainWindow::BuildRecentFileEntries(QMenu* fileMenu)
{
    for (int i = 0; i <= recentFileSlots; ++i) {
        QAction* action = i == 0 ? fileMenu->addSeparator() : fileMenu->addAction(QString());
        action->setObjectName(QStringLiteral("mnuFileArray(%1)").arg(i));
        action->setProperty("helpContext", 11);
        action->setVisible(false);
        // Connected before the handler below: slots run in the order of connection, so the context
        // is already set when the file is opened.
        connect(action, &QAction::triggered, this, [this] { lastCommandContext = 11; });
        if (i > 0) {
            connect(action, &QAction::triggered, this, [this, i] {
                if (recentFileChosen)
                    recentFileChosen(i);
            });
        }
        recentEntries[static_cast<std::size_t>(i)] = action;
    }
}

QWidget* MainWindow::BuildInstructionsFrame()
{
    // The constructor has not called setCentralWidget yet, so the frame starts without a parent;
    // adding it to the outer layout gives it one.
    auto* frame = new QGroupBox(QStringLiteral("Instructions:"), centralWidget());
    frame->setObjectName(QStringLiteral("fraInstructions"));
    auto* layout = new QVBoxLayout(frame);
    pnlComment1 = MakePanel("pnlComment1", frame);
    pnlComment2 = MakePanel("pnlComment2", frame);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(pnlComment2, 1);
    lblTimeElapsed = new QLabel(frame);
    lblTimeElapsed->setObjectName(QStringLiteral("lblTimeElapsed"));
    bottomRow->addWidget(lblTimeElapsed);
    layout->addWidget(pnlComment1);
    layout->addLayout(bottomRow);
    return frame;
}

// Searches all descendants and returns null for an unknown name.
QAction* MainWindow::MenuAction(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

QMenu* MainWindow::Menu(const QString& objectName) const
{
    return findChild<QMenu*>(objectName);
}

void MainWindow::BindCommand(const QString& objectName, std::function<void()> command)
{
    QAction* action = MenuAction(objectName);
    Q_ASSERT_X(action, "BindCommand", qPrintable(objectName));
    if (!action)
        return;
    // Drops what was connected to the action before, so binding an item again replaces its command
    // instead of running both.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this, action, command = std::move(command)] {
        // Set first because the command may open a dialog whose help topic is this number; for
        // mnuEdtCopy it is 16.
        lastCommandContext = action->property("helpContext").toInt();
        command();
    });
    action->setEnabled(true);
}

void MainWindow::OnMenuOpening(std::function<void(const QString&)> handler)
{
    menuOpening = std::move(handler);
}

void MainWindow::OnCloseRequested(std::function<bool()> handler)
{
    mayClose = std::move(handler);
}

// The flag must be set before close(), which calls closeEvent at once.
void MainWindow::CloseApproved()
{
    closeApproved = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Tested first, so even an approved close is turned down while a command runs.
    if (commandAtWork) {
        event->ignore();
        return;
    }
    // The handler is asked only if no approval exists; with no handler set the window simply
    // closes. Remembering the approval keeps a later close event from asking again.
    if (closeApproved || !mayClose || mayClose()) {
        closeApproved = true;
        event->accept();
    } else {
        event->ignore();
    }
}

// Acts on the menu bar entries only; the items inside keep their own enabled state, so turning the
// menus on again does not enable unbound ones.
void MainWindow::SetCommandMenusEnabled(bool enabled)
{
    for (QMenu* menu : commandMenus)
        menu->menuAction()->setEnabled(enabled);
}

void MainWindow::SetRecentFiles(const std::vector<std::string>& headerPaths)
{
    // Six paths fill only the four slots; the rest are ignored. Entry i shows path i - 1, because
    // index 0 is the separator.
    const std::size_t shown = std::min<std::size_t>(headerPaths.size(), recentFileSlots);
    recentEntries[0]->setVisible(shown > 0);
    for (std::size_t i = 1; i <= recentFileSlots; ++i) {
        QAction* entry = recentEntries[i];
        const bool used = i <= shown;
        entry->setText(used ? EscapeAmpersands(FileNameToQString(headerPaths[i - 1])) : QString());
        entry->setVisible(used);
        // An entry can be chosen only once a handler exists. OnRecentFileChosen repeats this test,
        // so the two calls may come in either order.
        entry->setEnabled(used && recentFileChosen);
    }
}

void MainWindow::OnRecentFileChosen(std::function<void(int)> handler)
{
    recentFileChosen = std::move(handler);
    for (std::size_t i = 1; i <= recentFileSlots; ++i)
        recentEntries[i]->setEnabled(recentEntries[i]->isVisible() && recentFileChosen);
}

void MainWindow::SetTitleText(const QString& title)
{
    lblTitle->setText(title);
}

void MainWindow::SetStatusText(int panel, const QString& text)
{
    // Panels are numbered 1 and 2; any other number is ignored. An unchanged text returns early
    // too, which spares screen readers a repeated announcement.
    QLabel* target = panel == 1 ? pnlComment1 : panel == 2 ? pnlComment2 : nullptr;
    if (!target || target->text() == text)
        return;
    target->setText(text);
    // Screen readers are told, since the status line is where commands report.
    QAccessibleEvent changed(target, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    // Status texts announce long commands that keep the event loop busy.
    if (target->isVisible())
        target->repaint();
}

QString MainWindow::StatusText(int panel) const
{
    const QLabel* source = panel == 1 ? pnlComment1 : panel == 2 ? pnlComment2 : nullptr;
    return source ? source->text() : QString();
}

void MainWindow::SetElapsedText(const QString& text)
{
    lblTimeElapsed->setText(text);
}

}  // namespace sorvanta::ui
