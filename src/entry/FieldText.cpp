/*
 * Turns field text into trimmed or case-changed copies, or into a whole number by way of the
 * model's parser.
 */
#include "entry/FieldText.h"

#include <cctype>

#include "model/NumericText.h"

namespace sorvanta {

std::optional<long> WholeValue(std::string_view text)
{
    const auto value = ParseNumeric(text);
    if (!value || *value > 1e15 || *value < -1e15) {
        return std::nullopt;
    }
    // A text of 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long>(RoundHalfEven(*value));
}

std::string Trimmed(std::string_view text)
{
    return std::string(TrimBlanks(text));
}

std::string UpperCased(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        // The character functions need a non-negative value, so a char above 127 goes through
        // unsigned char first.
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

}  // namespace sorvanta
