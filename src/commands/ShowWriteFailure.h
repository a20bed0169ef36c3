#pragma once

#include <string>

#include "storage/FileWriteResult.h"

namespace sorvanta {

class UserInterface;

// "Could not write FILE: REASON" ("FILE is read-only" for a file the user
// made read-only), exclamation icon, with the given title.
std::string WriteFailureText(const FileWriteResult& result);
void ShowWriteFailure(UserInterface& ui, const FileWriteResult& result, const std::string& title);

}  // namespace sorvanta
