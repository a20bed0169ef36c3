#pragma once

#include <cstddef>
#include <string>

namespace sorvanta {

class UserInterface;

// Texts of the main window's commands, each written once here.
namespace commandtext {

inline constexpr const char* NoFileOpenText = "No file has yet been opened";
inline constexpr const char* NoFileOpenTitle = "   ";
// The instruction line while the menus are in use, and once a command has
// reset the status line.
inline constexpr const char* MenuInstructions = "Select a Menu Item";
inline constexpr const char* ResetStatusInstruction = "Select a menu item";
// The per-track column's heading when it shows the item counts.
inline constexpr const char* ItemsEnteredHeading = "Items Entered";
inline constexpr const char* SaveFileTitle = "Save File";
// The capacity box, when a track is full.
inline constexpr const char* GrowStart = "The maximum of ";
inline constexpr const char* GrowMiddle = " items has been reached for track ";
inline constexpr const char* GrowEnd = ".\nEnter a larger number or press Return to cancel.";

// What Make .MID file wrote, in the first status panel afterwards.
std::string WroteMidiFile(const std::string& fileName, std::size_t bytes);
std::string WroteMidiFileWithPreviousSettings(const std::string& fileName);
// What File, Recalc compiled, once it is done.
std::string Recalculated(int items, int tracks);
// Which tracks Suppress and Reinstate leave silent, by number.
std::string SilentTracks(const std::string& numbers);
inline constexpr const char* NoTrackSilent = "No track is silent";

}  // namespace commandtext

// What every command that needs an open piece says when there is none.
void ShowNoFileOpen(UserInterface& ui);

}  // namespace sorvanta
