#pragma once

namespace sorvanta {

struct Session;
class UserInterface;

// The three forms of "save the changes first?".
enum class SavePrompt {
    BeforeNewOrOpen,  // names the title; Yes, No, Cancel; only with a title
    BeforeRecentFile, // names the title; Yes and No only (also before conversion)
    BeforeExit,       // "Do you wish to save the changes ?"; Yes, No, Cancel
};

// Asks when the piece has unsaved changes. Yes saves, No drops the changed
// flag (the exit form just goes on). Returns false when the command is to be
// abandoned: Cancel, or Yes with a save of the open piece that failed, so
// that no unsaved work is thrown away behind the user's back.
[[nodiscard]] bool OfferToSaveChanges(Session& session, UserInterface& ui, SavePrompt form);

// File, Save: writes the header file and clears the changed flag. A failing
// write says why, keeps the changed flag and leaves the old header file as it
// was. Returns whether the header file was written.
bool FileSave(Session& session, UserInterface& ui);

}  // namespace sorvanta
