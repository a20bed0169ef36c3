#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ports/MainWindowView.h"

namespace sorvanta::testing {

// Records what the commands show in the main window. The modal dialogs run
// the test's script on their presenter (nothing, as if closed at once, when
// no script is set) and count their showings.
class FakeMainWindowView : public MainWindowView {
public:
    FormGeometry designGeometry{0, 0, 600, 400};
    std::vector<FormPlacement> placements;
    std::string titleLabel;
    std::string tempoText;
    std::string trackText;
    int tempoFocused = 0;
    std::vector<std::string> recentFiles;
    int recentFilesShown = 0;
    int entryModeEntered = 0;
    int entryModeLeft = 0;
    bool inEntryMode = false;
    int helpViewerClosed = 0;

    std::function<void(DirectoryDialog&)> directoryScript;
    int directoryShown = 0;

    FormGeometry MainWindowDesignGeometry() override { return designGeometry; }
    void PlaceMainWindow(const FormPlacement& placement) override { placements.push_back(placement); }
    void SetTitleLabel(const std::string& title) override { titleLabel = title; }
    void SetTempoText(const std::string& text) override { tempoText = text; }
    void SetTrackText(const std::string& text) override { trackText = text; }
    void FocusTempo() override { ++tempoFocused; }
    void ShowRecentFiles(const std::vector<std::string>& headerPaths) override;
    void EnterEntryMode() override;
    void LeaveEntryMode() override;
    void CloseHelpViewer() override { ++helpViewerClosed; }
    void ShowDirectoryDialog(DirectoryDialog& dialog) override;
};

}  // namespace sorvanta::testing
