#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// The player setting is a command line: words separated by blanks, a word
// holding blanks written in double quotes, and a double quote inside quotes
// written three times. These are the rules Qt's QProcess::splitCommand
// follows, so the window and the command line read a setting alike.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// One word as the command line writes it, so that SplitCommandLine gives
// it back unchanged.
std::string QuoteCommandWord(std::string_view word);

// Where the file to play goes in the player's command line.
inline constexpr const char* PlayedFilePlaceholder = "%f";

// The player's program and arguments for playing file: every "%f" in a
// word stands for the file; without one the file is the last argument.
// A setting that is the path of an existing program as a whole (blanks and
// all, as it may have been stored unquoted) is that program alone. Empty
// when the setting names no program.
std::vector<std::string> PlayerCommand(const std::string& setting, const std::string& file);

}  // namespace sorvanta
