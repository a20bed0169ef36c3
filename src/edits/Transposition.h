#pragma once

#include <array>
#include <optional>

namespace sorvanta {

struct TrackRecord;

// A shift in semitones (-11..11) and in octaves (-7..7).
struct Transposition {
    int semitoneShift = 0;
    int octaveShift = 0;

    bool operator==(const Transposition&) const = default;
};

inline constexpr int maxSemitoneShift = 11;
inline constexpr int maxOctaveShift = 7;

// The entries of the Pitch and Octave lists of the copy dialogs, both
// starting at "no transposition".
inline constexpr std::array<const char*, 23> pitchEntries{
    "no transposition",    "up a minor 2nd",        "up a major 2nd",     "up a minor 3rd",
    "up a major 3rd",      "up a perfect 4th",      "up a diminished 5th", "up a perfect 5th",
    "up a minor 6th",      "up a major 6th",        "up a minor 7th",     "up a major 7th",
    "down a minor 2nd",    "down a major 2nd",      "down a minor 3rd",   "down a major 3rd",
    "down a perfect 4th",  "down a diminished 5th", "down a perfect 5th", "down a minor 6th",
    "down a major 6th",    "down a minor 7th",      "down a major 7th"};
inline constexpr std::array<const char*, 15> octaveEntries{
    "no transposition", "up 1 octave",    "up 2 octaves",   "up 3 octaves",   "up 4 octaves",
    "up 5 octaves",     "up 6 octaves",   "up 7 octaves",   "down 1 octave",  "down 2 octaves",
    "down 3 octaves",   "down 4 octaves", "down 5 octaves", "down 6 octaves", "down 7 octaves"};

// List index to shift: upward entries first, then the downward ones.
int SemitonesOfPitchEntry(int index);
int OctavesOfOctaveEntry(int index);
// Shift to list index; nothing for a shift the list does not offer.
std::optional<int> PitchEntryOfSemitones(int semitones);
std::optional<int> OctaveEntryOfOctaves(int octaves);

// Transposes a copied item. A note name is found in the sharp names, else in
// the flat names, and moves within the table it was found in (so natural
// names move to sharp ones); stepping past B or below C carries the octave
// by one. The octave shift then wraps into 0..8. Rests and control tokens
// are no note names and keep their name and octave.
void Transpose(TrackRecord& record, const Transposition& transposition);

}  // namespace sorvanta
