#pragma once

#include <functional>
#include <memory>

#include "ports/MainWindowView.h"

namespace sorvanta {
struct Session;
}

namespace sorvanta::ui {

class DirectoryWindow;
class EntryAreaBinding;
class MainWindow;

// MainWindowView on the Qt main window: placement, title label, recent
// files, the entry area's modes and the directory dialog, which is made at
// its first showing (scaled as the start-up decided) and then only hidden,
// as it keeps its state between showings. The parameter dialogs are forms
// shown by QtUserInterface.
class QtMainWindowView : public MainWindowView {
public:
    QtMainWindowView(MainWindow& window, const Session& session);
    ~QtMainWindowView() override;

    void SetEntryArea(EntryAreaBinding* entry) { this->entry = entry; }

    FormGeometry MainWindowDesignGeometry() override;
    void PlaceMainWindow(const FormPlacement& placement) override;
    void SetTitleLabel(const std::string& title) override;
    void SetTempoText(const std::string& text) override;
    void SetTrackText(const std::string& text) override;
    void FocusTempo() override;
    void ShowRecentFiles(const std::vector<std::string>& headerPaths) override;
    void EnterEntryMode() override;
    void LeaveEntryMode() override;
    void CloseHelpViewer() override;
    // What closing the help viewer takes; the Help menu owns the viewer.
    void OnCloseHelpViewer(std::function<void()> close);
    void ShowDirectoryDialog(DirectoryDialog& dialog) override;

private:
    MainWindow& window;
    const Session& session;
    EntryAreaBinding* entry = nullptr;
    std::unique_ptr<DirectoryWindow> directoryWindow;
    std::function<void()> closeHelpViewer;
};

}  // namespace sorvanta::ui
