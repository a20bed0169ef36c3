/*
 * Keeps the list of recently opened pieces, newest first, and moves it between the settings and
 * the session. AddRecentFile changes only the session's list and the menu; storing it takes a
 * separate RecentSave.
 */
#include "commands/RecentFiles.h"

#include <algorithm>

#include "commands/Session.h"
#include "ports/MainWindowView.h"
#include "storage/Profile.h"

namespace sorvanta {
namespace {

std::string RecentKey(int entry)
{
    return "File" + std::to_string(entry);
}

}  // namespace

void RecentAdd(std::vector<std::string>& recentFiles, const std::string& path)
{
    if (path.empty()) {
        return;
    }
    const auto found = std::find(recentFiles.begin(), recentFiles.end(), path);
    if (found != recentFiles.end()) {
        // Rotating moves the entry to the front and keeps the order of the rest: A, B, C with C
        // chosen again becomes C, A, B.
        std::rotate(recentFiles.begin(), found, found + 1);
        return;
    }
    recentFiles.insert(recentFiles.begin(), path);
    if (recentFiles.size() > MaxRecentFiles) {
        recentFiles.resize(MaxRecentFiles);
    }
}

std::vector<std::string> RecentLoad()
{
    std::vector<std::string> recentFiles;
    for (int entry = 1; entry <= MaxRecentFiles; ++entry) {
        std::string path = ProfileGet(RecentKey(entry));
        // A gap ends the list, so File3 is not read when File2 is empty.
        if (path.empty()) {
            break;
        }
        recentFiles.push_back(std::move(path));
    }
    return recentFiles;
}

FileWriteResult RecentSave(const std::vector<std::string>& recentFiles)
{
    // An empty list writes nothing and returns this default result.
    FileWriteResult result;
    for (std::size_t i = 0; i < recentFiles.size() && i < MaxRecentFiles; ++i) {
        result = ProfilePut(RecentKey(static_cast<int>(i) + 1), recentFiles[i]);
        if (!result.Ok()) {
            break;
        }
    }
    return result;
}

void AddRecentFile(Session& session, MainWindowView& view, const std::string& path)
{
    RecentAdd(session.recentFiles, path);
    view.ShowRecentFiles(session.recentFiles);
}

}  // namespace sorvanta
