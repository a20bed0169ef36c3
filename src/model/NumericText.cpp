#include "model/NumericText.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace sorvanta {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> ParseNumeric(std::string_view text)
{
    text = TrimBlanks(text);
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        ++p;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // The text is now known to be plain decimal, which strtod reads exactly
    // as written whatever the locale's decimal point, since we never set one.
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

std::int64_t RoundHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace sorvanta
