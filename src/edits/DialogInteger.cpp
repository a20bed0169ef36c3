/*
 * Reads dialog text as a 16-bit integer, falling back to the preset.
 */
#include "edits/DialogInteger.h"

#include "model/NumericText.h"

namespace sorvanta {

int DialogInteger(std::string_view text, int preset)
{
    const auto value = ParseNumeric(text);
    if (!value || *value < -32768.5 || *value > 32767.5) {
        return preset;
    }
    const auto rounded = RoundHalfEven(*value);
    // Rounding can still leave the range: 32767.5 passes the first test, becomes 32768 and yields
    // the preset.
    return rounded < -32768 || rounded > 32767 ? preset : static_cast<int>(rounded);
}

bool IsNumericText(std::string_view text) { return ParseNumeric(text).has_value(); }

}  // namespace sorvanta
