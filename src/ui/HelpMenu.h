#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "commands/OverviewPages.h"

namespace sorvanta {
struct Session;
class Platform;
}  // namespace sorvanta

namespace sorvanta::ui {

class HelpWindow;
class MainWindow;
class OverviewWindow;

// The Help menu's commands and F1: the help viewer, the overview and About.
// F1 opens the topic of the highlighted menu item, of the command whose
// dialog is open, or of the entry screen while it is in use.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    // entryContext answers the help context of the window when neither a
    // menu nor a dialog is open (0 for the contents).
    HelpMenu(MainWindow& window, const Session& session, Platform& platform, std::function<int()> entryContext);
    ~HelpMenu() override;

    void ShowContext(int context);
    void CloseViewer();
    HelpWindow* Viewer() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow& ViewerOwnedBy(QWidget* owner);
    int ContextOfFocus() const;

    MainWindow& window;
    const Session& session;
    Platform& platform;
    std::function<int()> entryContext;
    QPointer<HelpWindow> viewer;
    QPointer<OverviewWindow> overview;
};

}  // namespace sorvanta::ui
