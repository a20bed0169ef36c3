#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// A text from outside the piece files (a command-line argument, a piece title
// as the file system spells it) as the Latin-1 bytes the files hold: UTF-8 is
// decoded, a character outside Latin-1 becomes "?", and bytes that are not
// UTF-8 are taken as Latin-1 already.
std::string Latin1FromUtf8(std::string_view text);

}  // namespace sorvanta
