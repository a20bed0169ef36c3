#pragma once

#include <array>
#include <vector>

#include "edits/PassageSelection.h"

namespace sorvanta {

// The first and last item of every located occurrence of a passage, per
// track (0..trackCount) and occurrence (0..maxRepeatNumber). A start of 0
// means the track has no range in that occurrence.
class PassageTables {
public:
    // Empties the tables and sizes them for trackCount tracks.
    void Clear(int trackCount);

    int TrackCount() const { return static_cast<int>(start.size()) - 1; }
    int Start(int track, int occurrence) const { return start[track][occurrence]; }
    int End(int track, int occurrence) const { return end[track][occurrence]; }
    bool HasRange(int track, int occurrence) const { return Start(track, occurrence) != 0; }
    void SetStart(int track, int occurrence, int item) { start[track][occurrence] = item; }
    void SetEnd(int track, int occurrence, int item) { end[track][occurrence] = item; }

private:
    using Row = std::array<int, maxRepeatNumber + 1>;
    std::vector<Row> start;
    std::vector<Row> end;
};

}  // namespace sorvanta
