#pragma once

#include <optional>

namespace sorvanta {

enum class PassageMode { ByBar, ByItem };

// The passage a dialog asks for, as numbers: a bar range (or an item range
// of one track), which occurrence of a repeated bar range, and an optional
// beat window inside it.
struct PassageSelection {
    PassageMode mode = PassageMode::ByBar;
    // Bar numbers By Bar, item numbers By Item.
    int rangeFrom = 0;
    int rangeTo = 0;
    int repeatNumber = 1;  // 1 to maxRepeatNumber; By Bar only
    // The beat window; none while numberOfBeats is 0.
    int startingBeat = 0;
    int numberOfBeats = 0;
    // The note-value divisor of the Beat Value letter (8 for "q"): note values
    // measured against it come out in beats.
    double beatUnits = 8;

    bool HasBeatWindow() const { return mode == PassageMode::ByBar && numberOfBeats != 0; }
};

inline constexpr int maxRepeatNumber = 4;

// The divisor of a Beat Value letter of "xwhqestzy"; nothing for any other text.
std::optional<double> BeatUnitsOf(char beatValueLetter);

}  // namespace sorvanta
