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

// The per-track totals of one run of the balance check or the writer, and
// what it takes to make each track's event list again: lists are made one
// track at a time into one buffer (BuildTrackEvents), never for the whole
// piece at once. Index 0 of the tables exists and stays empty. Totals are
// 64-bit: a full track of long items adds up past 32 bits.
struct EventLists {
    std::vector<std::int64_t> trackTicks;
    std::vector<int> itemCount;   // the piece's item counts the totals were built from
    std::vector<int> correction;  // ticks the balance check spreads over a track's list
    bool masked = false;          // tracks suppressed in trackEnableMask become silent
    std::string trackEnableMask;

    int TrackCount() const { return static_cast<int>(trackTicks.size()) - 1; }
};

// Totals of every track from its compiled items.
void BuildEventLists(const Piece& piece, EventLists& lists);

// The same, for lists in which every entry of a track suppressed in
// trackEnableMask becomes a rest: of the item's length for a note or rest, of
// length 0 for a control item, so the track keeps its timing and is silent.
void BuildEventLists(const Piece& piece, const std::string& trackEnableMask, EventLists& lists);

// The event list of one track into events (which keeps its room for the
// next track): LOCAT items and empty items (key, ticks and value all 0) stay
// out, suppressed tracks are silenced as above, and the correction the
// balance check recorded for the track is spread over the list.
void BuildTrackEvents(const Piece& piece, const EventLists& lists, int track, std::vector<MidiEvent>& events);

}  // namespace sorvanta
