#pragma once

#include <string>

namespace sorvanta {

// The current file directory at start-up: the "File Path" setting when it
// names a directory that exists (the working directory moves there), else
// the program directory, so the program always starts with a usable one.
std::string GetFilePath();

}  // namespace sorvanta
