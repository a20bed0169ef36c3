#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "commands/Session.h"
#include "entry/SessionPieceReader.h"

class QAction;

namespace sorvanta {
class EntryPresenter;
class ItemCountColumn;
}  // namespace sorvanta

namespace sorvanta::ui {

class EntryScreen;
class ImbalanceWindow;
class PianoRollDock;
class HelpMenu;
class MainWindow;
class QtMainWindowView;
class QtPlatform;
class QtUserInterface;

// The program as the window runs it: the session, the main window, the Qt
// ports, and every menu command that is built bound to its menu item.
class WindowApplication {
public:
    WindowApplication();
    ~WindowApplication();

    // The program's start-up and the window's load step; false when an
    // unexpected error was shown and the program is to end.
    [[nodiscard]] bool Start();

    // The piece named on the command line, opened as File, Open would.
    void OpenNamedPiece(const QString& name);

    MainWindow& Window() { return *window; }
    EntryPresenter& Entry() { return *entry; }
    Session& CurrentSession() { return session; }
    QtUserInterface& Ui() { return *ui; }
    QtMainWindowView& View() { return *view; }
    PianoRollDock& PianoRoll() { return *pianoRoll; }
    HelpMenu& Help() { return *helpMenu; }

private:
    void BindCommands();
    // The menu item runs the command; an unexpected failure ends the command
    // with the run-time error message, never the program.
    void Bind(const char* menuItem, std::function<void()> command);
    // File, Exit and closing the window: offers to save first; false keeps
    // the program running.
    bool MayExit();
    void MenuOpening(const QString& menu);
    void Exit();
    void LocateImbalanceCommand();
    // Another window chose an item: the entry screen opens it.
    void GoToItem(int track, int item);
    // A command ran: what it changed without a notification (the number
    // of tracks, closing the piece) reaches the views.
    void PieceMayHaveChanged();
    // The entry screen acted: its track may have changed, its position moved.
    void EntryActed();
    // The open Locate Imbalance list, measured again.
    void RemeasureBars();
    // While a player or the auxiliary program runs, only Stop and Help can
    // be chosen; the window keeps repainting.
    void ProgramRunning(const std::string& program, bool running);
    void BindStop();

    Session session;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtUserInterface> ui;
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<QtMainWindowView> view;
    std::unique_ptr<ItemCountColumn> itemCounts;
    EntryScreen* entryScreen = nullptr;  // owned by the window
    // The entry screen's logic; other views of the piece move its current
    // item through it. Goes before the window that holds the screen.
    std::unique_ptr<EntryPresenter> entry;
    ImbalanceWindow* imbalanceWindow = nullptr;  // owned by the window, made when first needed
    SessionPieceReader pieceReader{session};
    PianoRollDock* pianoRoll = nullptr;  // owned by the window
    std::unique_ptr<HelpMenu> helpMenu;
    std::vector<std::pair<QAction*, bool>> enabledBeforeRunning;
};

}  // namespace sorvanta::ui
