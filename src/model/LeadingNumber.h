#pragma once

#include <string_view>

namespace sorvanta {

// The number at the start of a dialog box's text, 0 when the text does not
// begin with one: leading blanks, a sign, digits and a decimal fraction are
// read and anything after them is ignored ("12 bars" reads 12).
double LeadingNumber(std::string_view text);

}  // namespace sorvanta
