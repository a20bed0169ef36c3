/*
 * Reads numbers out of field text and makes trimmed or case-changed copies of it. NumericValue
 * checks the form of the whole text before converting it, and WholeValue rounds what it answers.
 */
#include "entry/NumericText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace sorvanta {

// Only spaces are taken off; a tab or line break stays, and makes NumericValue refuse the text.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string UpperCased(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string LowerCased(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::optional<double> NumericValue(std::string_view text)
{
    const std::string s = Trimmed(text);
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        ++p;
    }
    // Digits on both sides of the point count together, so ".5" and "5." pass while "." and "-" do
    // not.
    int digits = 0;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
        ++p;
        ++digits;
    }
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
            ++p;
            ++digits;
        }
    }
    // Text left over after the number, as in "12a", refuses the whole field. A double keeps 15
    // decimal digits faithfully, so longer numbers are refused; leading zeros count too.
    if (digits == 0 || p != s.size() || digits > 15) {
        return std::nullopt;
    }
    return std::strtod(s.c_str(), nullptr);
}

std::optional<long> WholeValue(std::string_view text)
{
    const auto value = NumericValue(text);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<long>(std::nearbyint(*value));  // default rounding mode: halves to even
}

}  // namespace sorvanta
