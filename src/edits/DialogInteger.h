#pragma once

#include <string_view>

namespace sorvanta {

// A dialog box read as a whole number, as the edits read their boxes: the
// text's numeric value rounded to the nearest integer; a text that is no
// number, or one too large for the 16 bits the value is kept in, leaves
// `preset`.
int DialogInteger(std::string_view text, int preset = 0);

// Whether a box holds a number at all (blanks around it allowed).
bool IsNumericText(std::string_view text);

}  // namespace sorvanta
