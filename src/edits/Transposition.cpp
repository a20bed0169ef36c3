/*
 * Converts between list entries and signed shifts, and applies a shift to a record's note name and
 * octave. The semitone step runs first and may carry the octave by one, then the octave shift is
 * added to that result.
 */
#include "edits/Transposition.h"

#include <string>
#include <string_view>

#include "model/LeadingNumber.h"
#include "model/NoteNames.h"
#include "model/NumericText.h"
#include "model/TrackRecord.h"

namespace sorvanta {

namespace {

// Position 1..12 of name in table, 0 when it is not there.
int PositionIn(const std::array<std::string_view, 13>& table, std::string_view name)
{
    // Entry 0 of the table is not searched, which leaves 0 free to mean not found.
    for (int p = 1; p <= 12; ++p) {
        if (table[static_cast<std::size_t>(p)] == name) {
            return p;
        }
    }
    return 0;
}

}  // namespace

// Entry 12 is the first downward one: -(12 - 11) = -1, and the last entry, 22, gives -11.
int SemitonesOfPitchEntry(int index) { return index < 12 ? index : -(index - 11); }

int OctavesOfOctaveEntry(int index) { return index < 8 ? index : -(index - 7); }

std::optional<int> PitchEntryOfSemitones(int semitones)
{
    if (semitones < -maxSemitoneShift || semitones > maxSemitoneShift) {
        return std::nullopt;
    }
    // The inverse of the list order: a shift of -1 gives 11 + 1 = 12.
    return semitones >= 0 ? semitones : 11 - semitones;
}

std::optional<int> OctaveEntryOfOctaves(int octaves)
{
    if (octaves < -maxOctaveShift || octaves > maxOctaveShift) {
        return std::nullopt;
    }
    return octaves >= 0 ? octaves : 7 - octaves;
}

void Transpose(TrackRecord& record, const Transposition& transposition)
{
    if (transposition.semitoneShift == 0 && transposition.octaveShift == 0) {
        return;
    }
    const std::string_view name = TrimBlanks(record.noteName);
    const auto* table = &sharpNames;
    int position = PositionIn(sharpNames, name);
    if (position == 0) {
        table = &flatNames;
        position = PositionIn(flatNames, name);
    }
    if (position == 0) {
        return;
    }
    auto octave = RoundHalfEven(LeadingNumber(record.octave));
    if (transposition.semitoneShift != 0) {
        // With shifts of at most 11 either way, q stays within -10 to 23, so one correction by 12
        // brings it back into the table. Position 12 moved up by 2 gives 14, which becomes 2 in
        // the next octave.
        int q = position + transposition.semitoneShift;
        if (q > 12) {
            q -= 12;
            ++octave;
        } else if (q < 1) {
            q += 12;
            --octave;
        }
        record.noteName = std::string((*table)[static_cast<std::size_t>(q)]);
    }
    if (transposition.octaveShift != 0) {
        octave += transposition.octaveShift;
        // The wrap is by 8, not 9, so 9 becomes 1 and -1 becomes 7.
        if (octave > 8) {
            octave -= 8;
        } else if (octave < 0) {
            octave += 8;
        }
    }
    record.octave = std::to_string(octave);
}

}  // namespace sorvanta
