#pragma once

namespace sorvanta {

struct Session;
class UserInterface;
class MainWindowView;
class Platform;

// File, Recalc: recompiles the tracks chosen in the track selection dialog
// from their track files.
void FileRecalc(Session& session, UserInterface& ui);

// File, Delete: deletes nothing; tells where pieces are deleted and offers
// to show the file directory in the desktop's file manager.
void FileDelete(Session& session, UserInterface& ui, Platform& platform);

// File, Exit, and closing the main window: offers to save, writes the
// recent-file list and closes the help viewer. Returns false when the user
// cancelled (or the save failed): the program keeps running.
[[nodiscard]] bool FileExit(Session& session, UserInterface& ui, MainWindowView& view);

}  // namespace sorvanta
