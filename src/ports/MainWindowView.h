#pragma once

#include <string>
#include <vector>

#include "ports/FormPlacement.h"

namespace sorvanta {

class DirectoryDialog;

// What the commands ask of the main window frmTDW beyond UserInterface.
// The Qt window implements it; tests use tests/support/FakeMainWindowView.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // Start-up: the window's size as designed, and where to show it.
    virtual FormGeometry MainWindowDesignGeometry() = 0;
    virtual void PlaceMainWindow(const FormPlacement& placement) = 0;

    // lblTitle.
    virtual void SetTitleLabel(const std::string& title) = 0;
    // txtTempo and txtTrack of the entry area.
    virtual void SetTempoText(const std::string& text) = 0;
    virtual void SetTrackText(const std::string& text) = 0;
    virtual void FocusTempo() = 0;

    // The recent-file entries mnuFileArray(1..n) of the File menu, most recent
    // first; the separator mnuFileArray(0) is shown exactly when there is one.
    virtual void ShowRecentFiles(const std::vector<std::string>& headerPaths) = 0;

    // The entry area's two modes. Entering disables the File, Edit, Play and
    // Miscellaneous menus and enables the entry fields; leaving does the
    // reverse and shows "Select a Menu Item".
    virtual void EnterEntryMode() = 0;
    virtual void LeaveEntryMode() = 0;

    // The program's own help viewer; closed when the program ends.
    virtual void CloseHelpViewer() = 0;

    // Modal dialogs. Each returns once the dialog is hidden again; the
    // presenter holds the result.
    virtual void ShowDirectoryDialog(DirectoryDialog& dialog) = 0;
};

}  // namespace sorvanta
