#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace sorvanta::ui {

class TrackColumn;

// The main window frmTDW: the menu bar, the title label, the entry area, the
// per-track column and the two status panels in the "Instructions:" frame.
// It only draws; what a menu item does is bound to it from outside, and an
// item with nothing bound stays disabled.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int recentFileSlots = 4;

    explicit MainWindow(QWidget* parent = nullptr);

    QAction* MenuAction(const QString& objectName) const;
    QMenu* Menu(const QString& objectName) const;

    // Enables the menu item and runs the command when it is chosen.
    void BindCommand(const QString& objectName, std::function<void()> command);
    // Runs when a top-level menu opens, with the menu's objectName.
    void OnMenuOpening(std::function<void(const QString& menuName)> handler);
    // Asked when the window is about to close; false keeps it open.
    void OnCloseRequested(std::function<bool()> mayClose);
    // Closes the window without asking again (after Exit has asked).
    void CloseApproved();
    // While a command is at work and lets the screen redraw, a request to
    // close the window is turned down: the command must finish first.
    void SetCommandAtWork(bool atWork) { commandAtWork = atWork; }

    // File, Edit, Play and Miscellaneous; Help always stays enabled.
    void SetCommandMenusEnabled(bool enabled);

    // Entries mnuFileArray(1..4), most recent first; the separator
    // mnuFileArray(0) is shown with the first entry.
    void SetRecentFiles(const std::vector<std::string>& headerPaths);
    void OnRecentFileChosen(std::function<void(int entry)> handler);

    void SetTitleText(const QString& title);
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;
    void SetElapsedText(const QString& text);

    // The help context of the menu item chosen last: the topic of the
    // dialog it opened.
    int LastCommandContext() const { return lastCommandContext; }

    TrackColumn& Tracks() { return *trackColumn; }
    // Where the entry fields go.
    QWidget* EntryArea() const { return entryArea; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildRecentFileEntries(QMenu* fileMenu);
    QWidget* BuildInstructionsFrame();

    std::vector<QMenu*> commandMenus;
    std::array<QAction*, recentFileSlots + 1> recentEntries{};
    QLabel* lblTitle = nullptr;
    QLabel* pnlComment1 = nullptr;
    QLabel* pnlComment2 = nullptr;
    QLabel* lblTimeElapsed = nullptr;
    QWidget* entryArea = nullptr;
    TrackColumn* trackColumn = nullptr;
    std::function<void(const QString&)> menuOpening;
    std::function<bool()> mayClose;
    std::function<void(int)> recentFileChosen;
    bool closeApproved = false;
    bool commandAtWork = false;
    int lastCommandContext = 0;
};

}  // namespace sorvanta::ui
