/*
 * Finds the extent of a number at the start of a text by hand, then converts just that part with
 * from_chars.
 */
#include "model/LeadingNumber.h"

#include <charconv>

namespace sorvanta {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos) {
        return 0;
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    std::size_t digits = end - pos;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
            ++digits;
        }
    }
    // A lone sign or point has no digits and reads as 0, while ".5" and "5." count.
    if (digits == 0) {
        return 0;
    }
    double value = 0;
    // The sign is left out of this range because from_chars does not accept a "+".
    std::from_chars(text.data() + pos, text.data() + end, value, std::chars_format::fixed);
    return negative ? -value : value;
}

}  // namespace sorvanta
