#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorvanta {

struct Piece;

// One compiled item as the MIDI writer uses it, with the item's position on
// its track so that a problem can name it.
struct MidiEvent {
    std::int16_t key = 0;
    std::int16_t value = 0;
    std::int32_t ticks = 0;
    std::int32_t item = 0;

    bool operator==(const MidiEvent&) const = default;
};

// The per-track totals and event lists of one run of the balance check or
// the writer. Index 0 of both tables exists and stays empty. Totals are
// 64-bit: a full track of long items adds up past 32 bits.
struct EventLists {
    std::vector<std::int64_t> trackTicks;
    std::vector<std::vector<MidiEvent>> eventList;
    std::vector<int> itemCount;  // the piece's item counts the lists were built from

    int TrackCount() const { return static_cast<int>(trackTicks.size()) - 1; }
    int EventCount(int track) const { return static_cast<int>(eventList[track].size()); }
};

// Totals and lists of every track from its compiled items; LOCAT items and
// empty items (key, ticks and value all 0) stay out of the lists.
void BuildEventLists(const Piece& piece, EventLists& lists);

// The same, but every entry of a track suppressed in trackEnableMask becomes
// a rest: of the item's length for a note or rest, of length 0 for a control
// item, so the track keeps its timing and is silent.
void BuildEventLists(const Piece& piece, const std::string& trackEnableMask, EventLists& lists);

}  // namespace sorvanta
