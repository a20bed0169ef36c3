#pragma once

#include <string>

namespace sorvanta {

struct Session;
class UserInterface;
class MainWindowView;
class Platform;

inline constexpr const char* CaptionPrefix = "Sorvanta - Current File Directory: ";
// The player a .MID file is handed to when none is chosen.
inline constexpr const char* BuiltInDefaultPlayer = "timidity";

// "Sorvanta - Current File Directory: " + the directory.
std::string MainWindowCaption(const std::string& fileDirectory);

// Appended to "Could not read FILE: REASON" when the settings file is no
// file that can be read.
inline constexpr const char* UnreadableSettingsSuffix = ". The built-in settings are used.";
// Tells, once, that the settings file cannot be read, so that the built-in
// values the program goes on with come as no surprise.
void ReportUnreadableSettings(UserInterface& ui);

// The program's start, before any window is visible: looks for the help file
// (telling the user when it is missing) and runs the main window's load step.
// Returns false after an unexpected error has been shown; the program then ends.
[[nodiscard]] bool StartUp(Session& session, UserInterface& ui, MainWindowView& view, Platform& platform);

// The main window's load step: placement, settings, recent files, file
// directory and caption, piece defaults, an empty selection and the menus.
// No piece is open afterwards.
void LoadMainWindow(Session& session, UserInterface& ui, MainWindowView& view, Platform& platform);

}  // namespace sorvanta
