#pragma once

#include <optional>
#include <string>

#include "model/TrackRecord.h"

namespace sorvanta {

// How much of its value a note keeps under Apply Staccato.
enum class StaccatoProportion { OneQuarter, OneHalf, ThreeQuarters };

// A note shortened by staccato: its new value and the value of the rest that
// fills the gap after it.
struct StaccatoSplit {
    std::string note;
    std::string rest;

    bool operator==(const StaccatoSplit&) const = default;
};

// What Apply Staccato makes of one item; nothing when the item stays as it
// is: no note-value letter first, a rest, TEMPO, a tied value, or a "y" or
// dotted "y" (nothing is shorter). A tuplet doubles its number, whatever the
// proportion; "z", a dotted value or 1/2 halves the letter; 1/4 and 3/4 on
// a plain letter split it into a quarter and three quarters.
std::optional<StaccatoSplit> SplitForStaccato(const TrackRecord& item, StaccatoProportion proportion);

// Whether Reverse Staccato takes the item for a shortened note that may be
// joined with a rest after it.
bool JoinableNote(const TrackRecord& item);

// Whether Reverse Staccato takes the item for the rest after a shortened note.
bool IsRestItem(const TrackRecord& item);

// The value a note and the rest after it join into: equal values lengthen
// the letter (or halve the tuplet number); different ones give the letter
// two places longer than the shorter of the two. Nothing when no longer
// letter exists or the rest's value has no letter: such a pair never came
// from staccato and is left alone.
std::optional<std::string> JoinedStaccatoValue(const std::string& note, const std::string& rest);

}  // namespace sorvanta
