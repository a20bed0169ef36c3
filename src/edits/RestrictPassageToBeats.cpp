/*
 * Moves the ends of passage ranges that were already located so that they enclose a window of
 * beats. Each range is walked item by item, with the note values adding up to beats, and the start
 * and end are written back to the passage tables when the count reaches the window's edges. The
 * ranges must therefore be in the tables before this runs.
 */
#include "edits/RestrictPassageToBeats.h"

#include <array>
#include <string_view>
#include <vector>

#include "edits/PassageSelection.h"
#include "edits/PassageSource.h"
#include "edits/PassageTables.h"
#include "edits/PassageWalk.h"
#include "model/NoteTokens.h"
#include "model/ParseNoteValue.h"
#include "storage/TrackFile.h"

namespace sorvanta {

namespace {

// Tokens that take no time and so stand on no beat.
constexpr std::array<std::string_view, 9> timelessTokens{
    TokenSustainOn, TokenSustainOff, TokenSoftOn,  TokenSoftOff, TokenSostenutoOn,
    TokenSostenutoOff, TokenTempo, TokenMeter, TokenLocate};

bool IsTimeless(std::string_view noteName)
{
    for (const std::string_view token : timelessTokens) {
        if (noteName == token) {
            return true;
        }
    }
    return false;
}

// With startingBeat 2, numberOfBeats 2 and items of half a beat each, lastBeat is 3. Item 2
// completes beat 1, so the start becomes item 3; item 6 completes beat 3, so the end becomes item
// 6 and the walk stops.
void RestrictRange(const std::vector<TrackRecord>& records, const PassageRange& range,
                   const PassageSelection& selection, PassageTables& tables)
{
    const int occurrence = selection.repeatNumber;
    const int lastBeat = selection.startingBeat + selection.numberOfBeats - 1;
    int beat = 1;
    double space = 1.0;  // what is left of the current beat
    // A window from beat 1 keeps the start the range already has.
    bool startSet = selection.startingBeat == 1;
    for (int i = range.first; i <= range.last; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        if (index >= records.size() || IsTimeless(records[index].noteName)) {
            continue;
        }
        double duration = 0;
        if (ParseNoteValue(records[index].noteValue, selection.beatUnits, duration) == NoteValueResult::Error) {
            continue;
        }
        // Each completed beat may close the window at this item.
        auto completeBeat = [&] {
            ++beat;
            if (beat > lastBeat) {
                tables.SetEnd(range.track, occurrence, i);
                return true;
            }
            return false;
        };
        // An item longer than the rest of the beat runs through several: 2.5 beats from a fresh
        // beat complete two and leave 0.5 of the third. The test is strict so that an item filling
        // the beat exactly is counted once, by the check below.
        while (duration > space) {
            if (completeBeat()) {
                return;
            }
            duration -= space;
            space = 1.0;
        }
        space -= duration;
        if (space == 0.0) {
            if (completeBeat()) {
                return;
            }
            space = 1.0;
        }
        if (!startSet && beat == selection.startingBeat) {
            // The current item brought the count to the starting beat and so began before it; the
            // window opens with the item after it.
            tables.SetStart(range.track, occurrence, i + 1);
            startSet = true;
        }
    }
}

}  // namespace

bool RestrictPassageToBeats(PassageSource& source, const PassageSelection& selection, PassageTables& tables,
                            UserInterface& ui)
{
    for (const PassageRange& range : WalkPassage(tables, selection.repeatNumber)) {
        const std::vector<TrackRecord>* records = source.RecordsOrShowProblem(range.track, ui);
        // Ranges handled before the failure stay narrowed in the tables.
        if (records == nullptr) {
            return false;
        }
        RestrictRange(*records, range, selection, tables);
    }
    return true;
}

}  // namespace sorvanta
