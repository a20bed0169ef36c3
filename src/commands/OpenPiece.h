#pragma once

#include <string>

namespace sorvanta {

struct Session;
class UserInterface;
class MainWindowView;

inline constexpr const char* OpenFilter = "Sorvanta pieces (*.PCR)|*.PCR|All Files (*)|*";

// File, Open: asks for a header file and opens its piece. Choosing another
// file inside a piece directory (a track file, say) rebuilds a missing header
// file from the track files first.
void FileOpen(Session& session, UserInterface& ui, MainWindowView& view);

// The piece named when the program is started (sorvanta PIECE.PCR): opened
// as File, Open opens the file chosen in its dialog. A piece directory
// stands for its header file; when that is missing it is rebuilt from the
// track files, as choosing a track file does. A relative path is taken
// from the current directory.
void OpenNamedPiece(Session& session, UserInterface& ui, MainWindowView& view, const std::string& name);

// A click on recent-file entry 1 to 4 of the File menu: opens that piece
// without asking for a file.
void RecentFileClick(Session& session, UserInterface& ui, MainWindowView& view, int entry);

}  // namespace sorvanta
