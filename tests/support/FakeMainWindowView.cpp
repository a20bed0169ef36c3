/*
 * Stores what the main window is told to show and counts the calls, so that tests can check both.
 */
#include "support/FakeMainWindowView.h"

namespace sorvanta::testing {

void FakeMainWindowView::ShowRecentFiles(const std::vector<std::string>& headerPaths)
{
    recentFiles = headerPaths;
    ++recentFilesShown;
}

void FakeMainWindowView::EnterEntryMode()
{
    ++entryModeEntered;
    inEntryMode = true;
}

void FakeMainWindowView::LeaveEntryMode()
{
    ++entryModeLeft;
    inEntryMode = false;
}

void FakeMainWindowView::ShowDirectoryDialog(DirectoryDialog& dialog)
{
    ++directoryShown;
    // Calling an empty std::function would throw, so a test without a script skips it.
    if (directoryScript) {
        directoryScript(dialog);
    }
}

}  // namespace sorvanta::testing
