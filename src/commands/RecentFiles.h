#pragma once

#include <string>
#include <vector>

#include "storage/FileWriteResult.h"

namespace sorvanta {

struct Session;
class MainWindowView;

// The File menu lists at most this many recently opened pieces.
inline constexpr int MaxRecentFiles = 4;

// Puts path at the top: an entry equal to it moves up, otherwise the others
// move down and the fifth falls off. An empty path changes nothing.
void RecentAdd(std::vector<std::string>& recentFiles, const std::string& path);

// The settings keys "File1" to "File4", up to the first empty one.
[[nodiscard]] std::vector<std::string> RecentLoad();

// Writes the entries to "File1", "File2" ... in order; keys of entries that
// no longer exist are left as they are. Stops at the first failing write.
[[nodiscard]] FileWriteResult RecentSave(const std::vector<std::string>& recentFiles);

// RecentAdd on the session's list, shown in the File menu at once.
void AddRecentFile(Session& session, MainWindowView& view, const std::string& path);

}  // namespace sorvanta
