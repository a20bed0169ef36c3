#pragma once

#include <string>

namespace sorvanta {

struct Session;
class UserInterface;

enum class UndoOutcome {
    Done,
    NothingToDo,  // no edit to undo (or redo)
    Refused,      // a track changed since the edit; nothing was changed
    Failed,       // a file could not be read or written; shown to the user
};

struct [[nodiscard]] UndoResult {
    UndoOutcome outcome = UndoOutcome::Done;
    std::string description;  // the edit undone or redone
    int track = 0;            // the changed track, when refused
};

// Takes back the last edit of the open piece: its tracks are restored byte
// for byte from the journal and recompiled, and the status line says what was
// undone. Refuses, changing nothing, when a track is no longer as the edit
// left it.
UndoResult UndoLastEdit(Session& session, UserInterface& ui);
// Makes the last undone edit again, on the same terms.
UndoResult RedoLastEdit(Session& session, UserInterface& ui);

// The texts Undo and Redo show.
namespace undotext {
inline constexpr const char* UndoTitle = "Undo";
inline constexpr const char* RedoTitle = "Redo";
inline constexpr const char* NothingToUndo = "There is nothing to undo.";
inline constexpr const char* NothingToRedo = "There is nothing to redo.";
std::string TrackChanged(int track, const std::string& description);
std::string Undone(const std::string& description);
std::string Redone(const std::string& description);
}  // namespace undotext

}  // namespace sorvanta
