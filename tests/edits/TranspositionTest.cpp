// Transposing copied items by semitones and octaves.
#include <gtest/gtest.h>

#include "edits/Transposition.h"
#include "model/TrackRecord.h"

namespace sorvanta::testing {
namespace {

struct Case {
    const char* note;
    const char* octave;
    Transposition shift;
    const char* expectedNote;
    const char* expectedOctave;
};

TEST(Transposition, MovesNamesWithinTheirTableAndCarriesTheOctave)
{
    const Case cases[] = {
        {"B", "4", {1, 0}, "C", "5"},     // up a minor 2nd past B
        {"Db", "4", {2, 0}, "Eb", "4"},   // flats stay flats
        {"E", "3", {1, 0}, "F", "3"},
        {"F", "3", {1, 0}, "F#", "3"},    // naturals move to sharps
        {"C", "4", {-1, 0}, "B", "3"},    // down below C
        {"Bb", "2", {2, 0}, "C", "3"},
        {"G", "7", {0, 2}, "G", "1"},     // octave 7 up 2 octaves wraps
        {"A", "1", {0, -3}, "A", "6"},
        {"B", "8", {1, 0}, "C", "9"},     // a semitone step alone does not wrap
        {"C#", "4", {7, 1}, "G#", "5"},
        {"R", "0", {5, 2}, "R", "0"},     // a rest keeps its name and octave
        {"TEMPO", "", {3, 1}, "TEMPO", ""},
        {"E", "4", {0, 0}, "E", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.note) + c.octave);
        TrackRecord record{c.note, c.octave, "q", "0", "64", "3"};
        Transpose(record, c.shift);
        EXPECT_EQ(record.noteName, c.expectedNote);
        EXPECT_EQ(record.octave, c.expectedOctave);
        EXPECT_EQ(record.bar, "3");
    }
}

TEST(Transposition, ListEntriesMapToShiftsAndBack)
{
    EXPECT_EQ(SemitonesOfPitchEntry(7), 7);
    EXPECT_STREQ(pitchEntries[7], "up a perfect 5th");
    EXPECT_EQ(SemitonesOfPitchEntry(12), -1);
    EXPECT_EQ(SemitonesOfPitchEntry(22), -11);
    EXPECT_EQ(OctavesOfOctaveEntry(8), -1);
    EXPECT_EQ(OctavesOfOctaveEntry(14), -7);
    for (int index = 0; index < static_cast<int>(pitchEntries.size()); ++index) {
        EXPECT_EQ(PitchEntryOfSemitones(SemitonesOfPitchEntry(index)), index);
    }
    for (int index = 0; index < static_cast<int>(octaveEntries.size()); ++index) {
        EXPECT_EQ(OctaveEntryOfOctaves(OctavesOfOctaveEntry(index)), index);
    }
    EXPECT_FALSE(PitchEntryOfSemitones(12).has_value());
    EXPECT_FALSE(OctaveEntryOfOctaves(-8).has_value());
}

}  // namespace
}  // namespace sorvanta::testing
