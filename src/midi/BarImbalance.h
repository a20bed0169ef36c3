#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorvanta {

struct Piece;

// One bar of one track that does not last what its time signature says.
struct BarImbalance {
    int track = 0;
    int bar = 0;
    // Which time the bar number comes round on the track: 2 for the second
    // time through a repeat typed out twice.
    int occurrence = 1;
    // The bar's first item on the track; for a bar the track lacks, the item
    // where it would begin.
    int firstItem = 0;
    std::int64_t ticks = 0;       // the bar's length on the track
    std::int64_t meterTicks = 0;  // the length the METER in force gives it

    std::int64_t Difference() const { return ticks - meterTicks; }
    bool operator==(const BarImbalance&) const = default;
};

struct BarReport {
    // In the order the bars come in the piece, and by track within a bar.
    std::vector<BarImbalance> imbalances;
    // The length of every track (index 1..trackCount), notes and rests only.
    std::vector<std::int64_t> trackTicks;
};

// Measures every bar of every track that takes time against the METER in
// force, from the compiled items. A bar is a run of consecutive items with
// the same bar number; when the number comes round again on the track (a
// repeat typed twice) that is its next occurrence. METER items of track 1
// take effect for the bar occurrence they stand in; before the first one the
// bar is 4/4. A bar in which some track has notes or rests counts as length
// 0 on a track taking time that lacks it.
[[nodiscard]] BarReport MeasureBars(const Piece& piece);

// "Track 3, bar 12: short by 1 e (240 ticks)"; "Track 3, bar 12, 2nd time:
// long by 1 q3 (160 ticks)"; "... short by 7 ticks" when no note value
// makes the difference exactly.
std::string BarImbalanceText(const BarImbalance& imbalance, int ppqn);

}  // namespace sorvanta
