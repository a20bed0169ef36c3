/*
 * Passes the core's requests about the main window on to the Qt widgets that carry them out.
 * Tempo, track and entry mode calls go through the entry pointer, which is null until SetEntryArea
 * sets it. Until then they do nothing, except LeaveEntryMode, which puts the window into menu mode
 * by itself.
 */
#include "ui/QtMainWindowView.h"

#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "ui/DirectoryWindow.h"
#include "ui/EntryAreaBinding.h"
#include "ui/FileNameText.h"
#include "ui/MainWindow.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {
namespace {


// Makes the window on the first call and returns the same one afterwards, so scaleWindows has an
// effect only on that first call.
template <typename Window>
Window& Made(std::unique_ptr<Window>& window, QWidget& parent, bool scaleWindows)
{
    if (!window)
        window = std::make_unique<Window>(&parent, scaleWindows);
    return *window;
}

}  // namespace

QtMainWindowView::QtMainWindowView(MainWindow& window, const Session& session)
    : window(window), session(session)
{
}

// Defined here, where DirectoryWindow is a complete type, because the unique_ptr member has to be
// able to delete it.
QtMainWindowView::~QtMainWindowView() = default;

FormGeometry QtMainWindowView::MainWindowDesignGeometry()
{
    // Takes the larger value in each direction: a 300x200 window with a minimum hint of 320x180
    // gives 320x200.
    const QSize size = window.size().expandedTo(window.minimumSizeHint());
    return {0, 0, size.width(), size.height()};
}

void QtMainWindowView::PlaceMainWindow(const FormPlacement& placement)
{
    ApplyPlacement(window, placement);
}

void QtMainWindowView::SetTitleLabel(const std::string& title)
{
    window.SetTitleText(FileNameToQString(title));
}

void QtMainWindowView::SetTempoText(const std::string& text)
{
    if (entry)
        entry->SetTempoText(text);
}

void QtMainWindowView::SetTrackText(const std::string& text)
{
    if (entry)
        entry->SetTrackText(text);
}

void QtMainWindowView::FocusTempo()
{
    if (entry)
        entry->FocusTempo();
}

void QtMainWindowView::ShowRecentFiles(const std::vector<std::string>& headerPaths)
{
    window.SetRecentFiles(headerPaths);
}

// Without entry fields there would be no way back to the menus, so the
// window stays in menu mode until the entry screen is bound.
void QtMainWindowView::EnterEntryMode()
{
    if (entry)
        entry->EnterEntryMode();
}

void QtMainWindowView::LeaveEntryMode()
{
    if (entry) {
        entry->LeaveEntryMode();
        return;
    }
    window.SetCommandMenusEnabled(true);
    window.SetStatusText(1, QString());
    window.SetStatusText(2, QLatin1String(commandtext::MenuInstructions));
}

void QtMainWindowView::OnCloseHelpViewer(std::function<void()> close)
{
    closeHelpViewer = std::move(close);
}

void QtMainWindowView::CloseHelpViewer()
{
    if (closeHelpViewer)
        closeHelpViewer();
}

void QtMainWindowView::ShowDirectoryDialog(DirectoryDialog& dialog)
{
    Made(directoryWindow, window, session.scaleWindows).Run(dialog);
}

}  // namespace sorvanta::ui
