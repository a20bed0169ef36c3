#pragma once

#include <optional>
#include <string>

namespace sorvanta {

struct Session;
class UserInterface;
class MainWindowView;

// Why a title typed for New cannot name a piece directory, or nothing when it
// can. A title stays one plain name inside the file directory: no path
// separator, no dot (the title ends at the first dot when a piece is opened
// again) and no control character.
[[nodiscard]] std::optional<std::string> CheckNewTitle(const std::string& title);

// File, New: asks for a title until its piece directory could be created
// (or the answer is empty), then starts an empty piece at the default
// settings in entry mode. No file is written.
void FileNew(Session& session, UserInterface& ui, MainWindowView& view);

}  // namespace sorvanta
