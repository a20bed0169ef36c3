#pragma once

#include <string>
#include <vector>

namespace sorvanta {

class UserInterface;

// Before a piece is opened: an edit that the program did not finish (it was
// killed, or the machine stopped) is rolled back from the piece's journal,
// and the user is told; edits that were finished but may not have reached
// the disk are written again. Answers the tracks it put back, to be
// recompiled.
std::vector<int> RecoverInterruptedEdit(const std::string& pieceDirectory, const std::string& title,
                                        UserInterface& ui);

// The message that says an edit was rolled back.
std::string InterruptedEditText(const std::string& description);
// The message for a track whose finished edits could not be written again
// because the file was changed since.
std::string UnfinishedEditsText(int track, const std::string& description);

}  // namespace sorvanta
