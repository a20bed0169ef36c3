#include "ui/WindowApplication.h"

#include <QMenuBar>

#include "app/SettingsDialog.h"
#include "app/StartUp.h"
#include "storage/DirectoryDialog.h"
#include "ui/MainWindow.h"
#include "ui/QtMainWindowView.h"
#include "ui/QtPlatform.h"
#include "ui/QtUserInterface.h"

namespace sorvanta::ui {

WindowApplication::WindowApplication()
    : window(std::make_unique<MainWindow>()),
      ui(std::make_unique<QtUserInterface>(*window)),
      platform(std::make_unique<QtPlatform>(window->menuBar())),
      view(std::make_unique<QtMainWindowView>(*window, session))
{
    BindCommands();
}

WindowApplication::~WindowApplication() = default;

bool WindowApplication::Start()
{
    return StartUp(session, *ui, *view, *platform);
}

void WindowApplication::BindCommands()
{
    MainWindow& w = *window;
    w.BindCommand("mnuMisParameters", [this] { SetParameters(session, *ui, *view); });
    w.BindCommand("mnuMisDirectory", [this] { ChangeDirectory(session, *ui, *view); });
}

}  // namespace sorvanta::ui
