#pragma once

#include <cstdint>
#include <string>

namespace sorvanta {

// The values an edit may write into an item's dynamics field.
struct ValueLimits {
    int lowest = 0;
    int highest = 0;
};

// A note's velocity, as the entry screen takes it.
inline constexpr ValueLimits velocityLimits{1, 127};
// A tempo in beats per minute: slower than 4 does not fit the MIDI file's
// three bytes of microseconds, and the field holds three digits.
inline constexpr ValueLimits tempoLimits{4, 999};

// Keeps computed values inside their limits and counts those it had to
// hold, so the edit can say so afterwards.
class ValueClamp {
public:
    explicit ValueClamp(ValueLimits limits) : limits(limits) {}

    int Hold(std::int64_t value);
    int HeldCount() const { return held; }
    // For the status line: "3 values were held within 1 to 127", or empty
    // when nothing had to be held.
    std::string Note() const;

private:
    ValueLimits limits;
    int held = 0;
};

}  // namespace sorvanta
