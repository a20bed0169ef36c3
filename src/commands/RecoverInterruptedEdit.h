#pragma once

#include <string>
#include <vector>

namespace sorvanta {

class UserInterface;

// Before a piece is opened: an edit that the program did not finish (it was
// killed, or the machine stopped) is rolled back from the piece's journal,
// and the user is told. Answers the tracks it put back, to be recompiled.
std::vector<int> RecoverInterruptedEdit(const std::string& pieceDirectory, const std::string& title,
                                        UserInterface& ui);

// The message that says so.
std::string InterruptedEditText(const std::string& description);

}  // namespace sorvanta
