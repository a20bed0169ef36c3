/*
 * Binds the Help menu's commands and answers F1 anywhere in the program through an event filter on
 * the application. An F1 press is turned into a context number by ContextOfFocus, and ShowContext
 * shows that topic in a viewer owned by the main window or by the active modal dialog. The main
 * window's viewer is kept and reused; one opened for a dialog deletes itself when closed.
 */
#include "ui/HelpMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "commands/Session.h"
#include "ports/Platform.h"
#include "ui/AboutWindow.h"
#include "ui/FileNameText.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/OverviewWindow.h"

namespace sorvanta::ui {
namespace {

bool IsHelpKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

// "/a/b.hlp" gives "/a"; a path without a slash gives an empty string.
std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

HelpMenu::HelpMenu(MainWindow& mainWindow, const Session& state, Platform& system, std::function<int()> entry)
    : window(mainWindow), session(state), platform(system), entryContext(std::move(entry))
{
    const auto bind = [this](const char* name, std::function<void()> command) {
        window.BindCommand(QLatin1String(name), std::move(command));
    };
    bind("mnuHelpContents", [this] { ShowContext(0); });
    bind("mnuHelpUsingHelp", [this] {
        HelpWindow& shown = ViewerOwnedBy(&window);
        shown.ShowUsingHelp();
    });
    bind("mnuHelpOverview", [this] {
        // The facts are gathered when the window is made, so opening it again shows the same ones.
        if (!overview) {
            OverviewFacts facts{platform.ProgramDirectory(),
                                session.helpFileFound ? DirectoryOf(session.helpFile) : std::string(),
                                session.samplesDirectory, platform.ScreenWidth() == 640};
            overview = new OverviewWindow(&window, std::move(facts));
        }
        overview->Open();
    });
    bind("mnuHelpAbout", [this] {
        auto* about = new AboutWindow(&window, platform.GetSystemInformation());
        about->show();
    });
    qApp->installEventFilter(this);
}

HelpMenu::~HelpMenu()
{
    qApp->removeEventFilter(this);
}

HelpWindow& HelpMenu::ViewerOwnedBy(QWidget* owner)
{
    // A window opened beside a modal dialog could not be used, so inside a
    // dialog the viewer belongs to the dialog.
    if (owner != &window) {
        // Not stored in viewer, so Viewer() and CloseViewer() do not reach this one.
        auto* inDialog = new HelpWindow(owner, FileNameToQString(session.helpFile));
        inDialog->setAttribute(Qt::WA_DeleteOnClose);
        inDialog->setWindowModality(Qt::ApplicationModal);
        inDialog->show();
        return *inDialog;
    }
    if (!viewer)
        viewer = new HelpWindow(&window, FileNameToQString(session.helpFile));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

void HelpMenu::ShowContext(int context)
{
    QWidget* modal = QApplication::activeModalWidget();
    ViewerOwnedBy(modal && modal != viewer ? modal : &window).ShowContext(context);
}

HelpWindow* HelpMenu::Viewer() const
{
    return viewer;
}

void HelpMenu::CloseViewer()
{
    if (viewer)
        viewer->close();
    if (overview)
        overview->close();
}

// An open menu comes first, then a modal dialog, which answers for the command last run, then the
// entry area. An action without a helpContext property gives 0, the contents.
int HelpMenu::ContextOfFocus() const
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QAction* item = menu->activeAction();
        return (item ? item : menu->menuAction())->property("helpContext").toInt();
    }
    if (QApplication::activeModalWidget())
        return window.LastCommandContext();
    return entryContext ? entryContext() : 0;
}

bool HelpMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers a key to the native window object as well as to a widget; taking widgets only
    // keeps one press from being handled twice.
    if (!IsHelpKey(event) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // Accepting the override makes Qt send F1 on as a plain key press instead of running a
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // F1 is ours wherever the focus is
        return true;
    }
    const int context = ContextOfFocus();
    // The context is read first because it depends on the open menu. Submenus are popups too,
    // hence the loop.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    ShowContext(context);
    return true;
}

}  // namespace sorvanta::ui
