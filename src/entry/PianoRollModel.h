#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sorvanta {

class PieceReader;

// A colour as the roll draws it, toolkit-free.
struct RollColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RollColour&) const = default;
};

// One note of a track: pitch up, time right.
struct RollNote {
    int track = 0;
    int item = 0;
    int key = 0;
    std::int64_t start = 0;  // ticks from the beginning of the piece
    std::int64_t length = 0;
    int velocity = 0;
    bool operator==(const RollNote&) const = default;
};

struct RollBarLine {
    std::int64_t tick = 0;
    int number = 0;  // the bar number typed where the line falls
    bool operator==(const RollBarLine&) const = default;
};

// The time a pedal is held down.
struct RollPedalSpan {
    int pedal = 0;  // the control key: sustaining 128, soft 129, sostenuto 132
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool heldToEnd = false;  // never let up: it lasts to the end of the piece
    bool operator==(const RollPedalSpan&) const = default;
};

// Where the entry screen stands: on a note (outlined), or at a time with no
// note (a rest, a control item, the place after the last item).
struct RollCursor {
    int track = 0;
    int item = 0;
    std::int64_t tick = 0;
    std::optional<RollNote> note;
    bool operator==(const RollCursor&) const = default;
};

// What changed in the picture: a span of time and keys, or everything.
struct RollArea {
    bool everything = false;
    bool any = false;  // the span of time below holds something
    std::int64_t fromTick = 0;
    std::int64_t toTick = 0;
    int lowKey = 0;  // the keys changed in that span; none when highKey < lowKey
    int highKey = -1;
    bool pedals = false;      // the pedal band changed in that span
    bool barNumbers = false;  // so did the bar lines and their numbers

    bool Empty() const { return !everything && !any; }
};

// What the piano roll draws from a piece: every track's notes in time, bar
// lines from track 1's METER items (4/4 until the first), the pedal spans,
// and the entry screen's position. Built from the compiled items through
// the read-only port; toolkit-free, so the drawing is tested without a window.
class PianoRollModel {
public:
    explicit PianoRollModel(const PieceReader& piece) : piece(piece) {}

    // Reads the whole piece again (a new piece, every track recompiled).
    void Rebuild();
    // Items from firstItem on changed on a track; answers what must be
    // drawn again.
    RollArea TrackChanged(int track, int firstItem);
    // The entry screen may have moved; answers the area of the old and the
    // new position when it did, nothing else.
    RollArea FollowCurrentItem();

    int TrackCount() const { return static_cast<int>(trackNotes.size()) - 1; }
    const std::vector<RollNote>& Notes(int track) const { return trackNotes[track]; }
    // Index range of the notes of a track that sound within [from, to).
    std::pair<std::size_t, std::size_t> NotesBetween(int track, std::int64_t from, std::int64_t to) const;
    const std::vector<RollBarLine>& BarLines() const { return barLines; }
    // The pedal spans of the items on a track, in time order per pedal.
    const std::vector<RollPedalSpan>& PedalSpans(int track) const { return pedals[track]; }
    const RollCursor& Cursor() const { return rollCursor; }
    // The longest track's length in ticks.
    std::int64_t Length() const { return rollLength; }
    // The tracks that have notes, for the legend.
    std::vector<int> TracksWithNotes() const;
    // The note under a point: the highest-numbered track's note wins, as it
    // is drawn last.
    std::optional<RollNote> NoteAt(std::int64_t tick, int key) const;

    static RollColour TrackColour(int track);
    // The track's colour, paler for a soft note, full for a loud one.
    static RollColour NoteColour(int track, int velocity);

private:
    struct TrackTimes {
        std::vector<std::int64_t> itemStart;  // index 1..itemCount, and itemCount + 1 is the end
    };
    void ReadTrack(int track);
    void ReadBarLines();
    void ReadPedals(int track);
    void SetLength();
    RollCursor CursorNow() const;

    const PieceReader& piece;
    std::vector<std::vector<RollNote>> trackNotes;
    std::vector<TrackTimes> times;
    std::vector<RollBarLine> barLines;
    std::vector<std::vector<RollPedalSpan>> pedals;
    int referenceTrack = 0;  // the track whose bar numbers the bar lines show
    RollCursor rollCursor;
    std::int64_t rollLength = 0;
};

}  // namespace sorvanta
