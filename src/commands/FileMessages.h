#pragma once

namespace sorvanta {

class UserInterface;

inline constexpr const char* NoFileOpenText = "No file has yet been opened";
inline constexpr const char* NoFileOpenTitle = "   ";

// What every command that needs an open piece says when there is none.
void ShowNoFileOpen(UserInterface& ui);

}  // namespace sorvanta
