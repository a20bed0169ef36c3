/*
 * Connects the main window with the commands, which all work on one shared session. The
 * constructor builds the window, the user interface, the platform and the view, then the parts
 * that need them, and binds the menu items. A bound command runs under GuardCommand, after which
 * the piano roll and an open list of imbalances are brought up to date; the entry screen reports
 * its own actions through EntryActed. While an outside program runs, ProgramRunning disables the
 * menus and afterwards gives them back their earlier state.
 */
#include "ui/WindowApplication.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

#include "commands/CheckTracksForBalance.h"
#include "commands/ChooseTracks.h"
#include "commands/ConvertOlderPiece.h"
#include "commands/DirectoryDialog.h"
#include "commands/ItemCountColumn.h"
#include "commands/FileCommands.h"
#include "commands/FileMenuOpened.h"
#include "commands/CommandMessages.h"
#include "commands/LocateImbalance.h"
#include "commands/MakeMidiFile.h"
#include "commands/NewPiece.h"
#include "commands/OpenPiece.h"
#include "commands/PlayMidiFile.h"
#include "commands/SaveChanges.h"
#include "commands/SelectPrograms.h"
#include "commands/SettingsDialog.h"
#include "commands/StartUp.h"
#include "edits/PassageCommands.h"
#include "edits/StructureEditCommands.h"
#include "edits/UndoEdit.h"
#include "edits/ValueEditCommands.h"
#include "entry/EntryPresenter.h"
#include "ports/GuardCommand.h"
#include "ui/EntryScreen.h"
#include "ui/FileNameText.h"
#include "ui/ImbalanceWindow.h"
#include "ui/PianoRollDock.h"
#include "ui/PianoRollView.h"
#include "ui/HelpMenu.h"
#include "ui/MainWindow.h"
#include "ui/QtMainWindowView.h"
#include "ui/QtPlatform.h"
#include "ui/QtUserInterface.h"

namespace sorvanta::ui {

// The user interface and the view take a reference to the window, so the window has to be built
// first; that order comes from the class declaration, not from this list. The scaling choice is
// passed as a function, so it is read when asked for and not fixed here.
WindowApplication::WindowApplication()
    : window(std::make_unique<MainWindow>()),
      ui(std::make_unique<QtUserInterface>(*window, [this] { return session.scaleWindows; })),
      platform(std::make_unique<QtPlatform>(
          [this](const std::string& program, bool running) { ProgramRunning(program, running); })),
      view(std::make_unique<QtMainWindowView>(*window, session))
{
    itemCounts = std::make_unique<ItemCountColumn>(session, *ui);
    // Screen and presenter need each other, so they are joined in two steps: the presenter is
    // built on the finished screen, and the screen is then given the presenter.
    entryScreen = InstallEntryScreen(*window, *view, session, *ui);
    entry = std::make_unique<EntryPresenter>(session, *ui, *entryScreen);
    entryScreen->Attach(*entry);
    pianoRoll = InstallPianoRoll(*window, pieceReader);
    pianoRoll->Roll().OnNoteChosen([this](int track, int item) { GoToItem(track, item); });
    // The session now tells the roll of changes. The destructor has to undo this.
    session.observers.Subscribe(pianoRoll->Roll());
    QObject::connect(entryScreen, &EntryScreen::PresenterActed, window.get(), [this] { EntryActed(); });
    BindCommands();
    // The entry screen's topic is that of Add/Edit/Scan Notes.
    constexpr int entryScreenContext = 13;
    // The topic is worked out each time it is asked for: 13 while the entry screen is in entry
    // mode, otherwise 0.
    helpMenu = std::make_unique<HelpMenu>(*window, session, *platform, [this] {
        return entryScreen->Presenter().State().entryMode ? entryScreenContext : 0;
    });
    view->OnCloseHelpViewer([this] { helpMenu->CloseViewer(); });
}

WindowApplication::~WindowApplication()
{
    // The presenter talks to the screen, which the window owns.
    entry.reset();
    // Done before the members are destroyed, so the session is not left with an observer that no
    // longer exists.
    session.observers.Unsubscribe(pianoRoll->Roll());
}

bool WindowApplication::Start()
{
    return StartUp(session, *ui, *view, *platform);
}

void WindowApplication::OpenNamedPiece(const QString& name)
{
    // The qualified name reaches the command in the outer namespace. Without it, lookup would stop
    // at this method, which takes other arguments, and the call would not compile.
    sorvanta::OpenNamedPiece(session, *ui, *view, ToFileName(name));
}

// Commands return nothing here that tells whether they changed the piece, so the refresh follows
// each of them, even one the user cancelled.
void WindowApplication::Bind(const char* menuItem, std::function<void()> command)
{
    window->BindCommand(QLatin1String(menuItem), [this, command = std::move(command)] {
        GuardCommand(*ui, command);
        PieceMayHaveChanged();
    });
}

// Bind takes functions without a result, so a command that returns one has it dropped with a cast
// to void. The names must match the window's menu items.
void WindowApplication::BindCommands()
{
    Bind("mnuEdtUndo", [this] { (void)UndoLastEdit(session, *ui); });
    Bind("mnuEdtRedo", [this] { (void)RedoLastEdit(session, *ui); });
    Bind("mnuEdtStaccato", [this] { ApplyStaccatoCommand(session, *ui); });
    Bind("mnuEdtReverseStac", [this] { ReverseStaccatoCommand(session, *ui); });
    Bind("mnuEdtTwoNote", [this] { TwoNotePatternCommand(session, *ui); });
    Bind("mnuEdtRests", [this] { SetTrackToRestsCommand(session, *ui); });
    Bind("mnuEdtDelete", [this] { DeleteByBarCommand(session, *ui); });
    Bind("mnuEdtRenumber", [this] { (void)RenumberBarsCommand(session, *ui); });
    Bind("mnuFilNew", [this] { FileNew(session, *ui, *view); });
    Bind("mnuFilOpen", [this] { FileOpen(session, *ui, *view); });
    Bind("mnuFilRecalc", [this] { FileRecalc(session, *ui); });
    Bind("mnuFilDelete", [this] { FileDelete(session, *ui, *platform); });
    Bind("mnuFilSave", [this] { (void)FileSave(session, *ui); });
    Bind("mnuFilMid", [this] { (void)MakeMidiFile(session, *ui); });
    Bind("mnuFilExit", [this] { Exit(); });
    // A recent file comes with its entry number, which Bind has no way to pass, so the guard and
    // the refresh are written out here.
    window->OnRecentFileChosen([this](int entry) {
        GuardCommand(*ui, [&] { RecentFileClick(session, *ui, *view, entry); });
        PieceMayHaveChanged();
    });
    // The window's own close request is answered by the same question that File, Exit puts through
    // Exit.
    window->OnCloseRequested([this] { return MayExit(); });
    window->OnMenuOpening([this](const QString& menu) { MenuOpening(menu); });

    Bind("mnuEdtDynamics", [this] { EditDynamicsCommand(session, *ui); });
    Bind("mnuEdtRandom", [this] { RandomizeCommand(session, *ui); });
    Bind("mnuEdtParameters", [this] { ReviseParametersCommand(session, *ui); });
    Bind("mnuEdtAdjustment", [this] { TempoRestsCommand(session, *ui); });
    Bind("mnuEdtTempos", [this] { TempoSeriesCommand(session, *ui); });
    Bind("mnuEdtCopy", [this] { CopySectionCommand(session, *ui); });
    Bind("mnuEdtVertical", [this] { VerticalCopyCommand(session, *ui); });

    Bind("mnuPlyModMid", [this] { (void)MakeModifiedMidiFile(session, *ui); });
    Bind("mnuPlyMusic1", [this] { (void)CheckTracksForBalance(session, *ui); });
    Bind("mnuPlyImbalance", [this] { LocateImbalanceCommand(); });
    Bind("mnuPlyBalance", [this] { (void)BalanceTracksCommand(session, *ui); });
    Bind("mnuPlySuppress", [this] { SuppressCommand(session, *ui); });
    Bind("mnuPlyReinstate", [this] { ReinstateCommand(session, *ui); });
    Bind("mnuMisParameters", [this] { SetParameters(session, *ui); });
    Bind("mnuMisDirectory", [this] { ChangeDirectory(session, *ui, *view); });
    Bind("mnuMiscConvert", [this] { ConvertOlderPiece(session, *ui, *view); });

    Bind("mnuPlayMid", [this] { (void)PlayMidiFile(session, *ui, *platform); });
    Bind("mnuPlayAuxiliary", [this] { (void)RunAuxiliaryProgram(session, *ui, *platform); });
    Bind("mnuMiscSelectPlayer", [this] { SelectDefaultPlayer(session, *ui); });
    Bind("mnuMiscAuxiliary", [this] { SelectAuxiliaryProgram(session, *ui); });
    Bind("mnuMiscMidiMapper", [this] { SelectMidiOutput(session, *ui, *platform); });
    BindStop();
}

// Stop is not set up through Bind, because it acts on the running program and not on the piece, so
// there is nothing to refresh. It starts disabled, like its shortcut, until ProgramRunning reports
// a start.
void WindowApplication::BindStop()
{
    QAction* stop = window->MenuAction(QStringLiteral("mnuPlayStop"));
    QObject::connect(stop, &QAction::triggered, window.get(), [this] { platform->StopRunningProgram(); });
    stop->setEnabled(false);
    // Esc stops the player too; it is only armed while one runs, so the
    // entry screen keeps its own Esc.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window.get());
    // ProgramRunning finds the shortcut again by this name, so the two strings must stay the same.
    escape->setObjectName(QStringLiteral("stopShortcut"));
    escape->setContext(Qt::WindowShortcut);
    escape->setEnabled(false);
    QObject::connect(escape, &QShortcut::activated, window.get(), [this] { platform->StopRunningProgram(); });
}

// The platform calls this with true at the start of a program and with false at its end. The two
// must alternate: a second start in a row would record the menus, by then disabled, as their
// normal state.
void WindowApplication::ProgramRunning(const std::string& program, bool running)
{
    QAction* stop = window->MenuAction(QStringLiteral("mnuPlayStop"));
    auto* escape = window->findChild<QShortcut*>(QStringLiteral("stopShortcut"));
    // Only the last part of the path is shown: "/opt/tools/player" becomes "player".
    const QString name = QFileInfo(QString::fromLocal8Bit(program.c_str())).fileName();
    if (running) {
        enabledBeforeRunning.clear();
        for (const char* menuName : {"mnuFile", "mnuEdit", "mnuPlay", "mnuMisc"}) {
            QMenu* menu = window->Menu(QLatin1String(menuName));
            // File, Edit and Misc are disabled as whole menus through their own action. Play is
            // disabled item by item, so it can still be opened to reach Stop.
            const bool isPlay = menu->objectName() == QLatin1String("mnuPlay");
            QList<QAction*> actions = menu->actions();
            if (!isPlay)
                actions = {menu->menuAction()};
            for (QAction* action : actions) {
                if (action == stop || action->isSeparator())
                    continue;
                // The state is saved before it is overwritten, so an item that was already
                // disabled stays disabled after the program ends.
                enabledBeforeRunning.emplace_back(action, action->isEnabled());
                action->setEnabled(false);
            }
        }
        stop->setText(QStringLiteral("S&top %1").arg(name));
        stop->setEnabled(true);
        escape->setEnabled(true);
        window->SetStatusText(1, QStringLiteral("%1 is running: Esc, or Play, Stop ends it").arg(name));
        return;
    }
    // Puts back exactly what the start recorded; with an empty list nothing is switched on by
    // mistake.
    for (const auto& [action, enabled] : enabledBeforeRunning)
        action->setEnabled(enabled);
    enabledBeforeRunning.clear();
    stop->setText(QStringLiteral("S&top"));
    stop->setEnabled(false);
    escape->setEnabled(false);
    window->SetStatusText(1, QString());
}

// The per-track column shows the item counts again once a command menu
// other than Play is opened (a Play command may have shown durations). The Edit and
// Play commands need a piece, which opening their menu already tells.
void WindowApplication::MenuOpening(const QString& menu)
{
    // Opening any menu, whichever it is, takes away the elapsed time shown by an earlier command.
    window->SetElapsedText(QString());
    GuardCommand(*ui, [&] {
        if (menu == QLatin1String("mnuFile")) {
            FileMenuOpened(session, *ui);
        } else if (menu == QLatin1String("mnuEdit") || menu == QLatin1String("mnuMisc")) {
            ShowItemCountColumn(session, *ui);
        } else if (menu == QLatin1String("mnuPlay")) {
            // The column keeps its heading: it reads "Durations" only once
            // a Play command shows tick totals there.
            // The entry screen lets the fields be checked again when the
            // other command menus open; the Play menu does the same.
            entryScreen->Presenter().MenuOpened();
        }
        // Tested after the menu's own step, so the column is already up to date when the message
        // appears. File and Misc do not ask for an open piece here.
        const bool needsPiece = menu == QLatin1String("mnuEdit") || menu == QLatin1String("mnuPlay");
        if (needsPiece && !session.fileOpenFlag)
            ShowNoFileOpen(*ui);
    });
}

// The list window is built at the first find and then kept as a child of the main window, so a
// later search fills the same window again. A search that finds nothing before that creates no
// window at all.
void WindowApplication::LocateImbalanceCommand()
{
    const LocateImbalanceResult result = LocateImbalance(session, *ui);
    if (result.outcome != LocateImbalanceOutcome::Found) {
        if (imbalanceWindow)
            imbalanceWindow->hide();  // its rows are mended now
        return;
    }
    if (!imbalanceWindow) {
        imbalanceWindow = new ImbalanceWindow(window.get());
        imbalanceWindow->OnItemChosen([this](int track, int item) { GoToItem(track, item); });
    }
    imbalanceWindow->ShowImbalances(result.imbalances, session.piece.header.ppqn);
}

// Serves both the notes of the piano roll and the rows of the imbalance list. The main window is
// activated only if the entry screen did go to the item, so otherwise the user stays in the window
// they clicked in.
void WindowApplication::GoToItem(int track, int item)
{
    GuardCommand(*ui, [&] {
        if (entryScreen->GoToItem(track, item))
            window->activateWindow();
    });
}

// Follows the menu commands, which can replace or reshape the whole piece. Actions on the entry
// screen take the narrower path through EntryActed, which compares just the current track.
void WindowApplication::PieceMayHaveChanged()
{
    pianoRoll->Roll().RefreshIfReshaped();
    RemeasureBars();
}

void WindowApplication::RemeasureBars()
{
    // The compiled items are current after every edit, so the open list
    // follows the user's mending without recompiling the track files.
    if (imbalanceWindow && imbalanceWindow->isVisible() && session.fileOpenFlag)
        imbalanceWindow->UpdateImbalances(MeasureBars(session.piece).imbalances, session.piece.header.ppqn);
}

void WindowApplication::EntryActed()
{
    // Accept stores the compiled item after the edit of its record has told
    // the views, so the roll compares the entry screen's track once more;
    // it draws only what differs. Then the outline follows the screen.
    PianoRollView& roll = pianoRoll->Roll();
    roll.TrackChanged(session.currentTrack, 1);
    roll.FollowCurrentItem();
    RemeasureBars();
}

bool WindowApplication::MayExit()
{
    // Starts as no, so the window stays open unless FileExit runs to its end and says yes.
    bool mayExit = false;
    GuardCommand(*ui, [&] { mayExit = FileExit(session, *ui, *view); });
    return mayExit;
}

// Asks first and closes only after a yes. When chosen from the menu, this already runs inside the
// guard that Bind adds, and MayExit puts a second one within it.
void WindowApplication::Exit()
{
    if (MayExit())
        window->CloseApproved();
}

}  // namespace sorvanta::ui
