#pragma once

#include <string>
#include <string_view>

namespace sorvanta::cli {

// A command-line text as the Latin-1 bytes the piece files hold: UTF-8 is
// decoded, a character outside Latin-1 becomes "?", and bytes that are not
// UTF-8 are taken as Latin-1 already.
std::string Latin1Argument(std::string_view argument);

}  // namespace sorvanta::cli
