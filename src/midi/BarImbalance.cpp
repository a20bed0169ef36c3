#include "midi/BarImbalance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "midi/TicksInNoteValues.h"
#include "model/CompiledItem.h"
#include "model/Piece.h"
#include "model/PieceHeader.h"

namespace sorvanta {

namespace {

bool TakesTime(int key) { return key >= 0 && key <= 127; }

// A bar number and which time it comes round, as one hashable number.
using BarKey = std::uint64_t;
BarKey KeyOf(int bar, int occurrence)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bar)) << 32) |
           static_cast<std::uint32_t>(occurrence);
}

struct Meter {
    int top = 4;
    int bottom = 4;
};

// Consecutive items of one bar number on one track.
struct Run {
    BarKey key = 0;
    int bar = 0;
    int occurrence = 1;
    int firstItem = 0;
    std::int64_t start = 0;  // ticks before the run on its track
    std::int64_t ticks = 0;
    bool hasMeter = false;   // track 1: the last METER item of the run
    Meter meter;
};

struct TrackRuns {
    std::vector<Run> runs;
    std::int64_t ticks = 0;
};

TrackRuns RunsOf(const Piece& piece, int track)
{
    TrackRuns result;
    std::unordered_map<int, int> timesSeen;
    std::int64_t time = 0;
    for (int i = 1; i <= piece.itemCount[track]; ++i) {
        const CompiledItem& item = piece.Item(track, i);
        if (result.runs.empty() || result.runs.back().bar != item.bar) {
            const int occurrence = ++timesSeen[item.bar];
            result.runs.push_back({KeyOf(item.bar, occurrence), item.bar, occurrence, i, time, 0, false, {}});
        }
        Run& run = result.runs.back();
        if (TakesTime(item.key)) {
            run.ticks += item.ticks;
            time += item.ticks;
        } else if (item.key == keys::Meter && item.value > 0) {
            // A bottom number of 0 gives no length; such a METER changes nothing here.
            run.hasMeter = true;
            run.meter = {item.ticks, item.value};
        }
    }
    result.ticks = time;
    return result;
}

// One bar occurrence of the piece, over all tracks.
struct PieceBar {
    int bar = 0;
    int occurrence = 1;
    // Where it starts: the earliest start of a run that takes time, else on
    // the first track that has it. Tracks start together, so this is the
    // bars' order even when a track runs early or late.
    std::int64_t start = 0;
    bool onTimedTrack = false;  // some track has notes or rests in it
    std::size_t firstSeen = 0;
    std::array<int, maxTrackCount + 1> run{};  // index into the track's runs + 1; 0 when absent
    bool hasMeter = false;
    Meter meter;
};

std::int64_t MeterTicks(const Meter& meter, int ppqn)
{
    // A whole note lasts four quarter notes; a bottom number that does not
    // divide them evenly gives the nearest tick.
    const double ticks = static_cast<double>(meter.top) * 4.0 * ppqn / meter.bottom;
    return static_cast<std::int64_t>(std::llround(ticks));
}

std::string Ordinal(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

}  // namespace

BarReport MeasureBars(const Piece& piece)
{
    // The tables keep tracks that Set Parameters took away; they are not part of the piece.
    const int tracks = std::min({piece.header.trackCount, piece.TrackCount(), maxTrackCount});
    BarReport report;
    report.trackTicks.assign(static_cast<std::size_t>(std::max(tracks, 0)) + 1, 0);

    std::vector<TrackRuns> trackRuns(static_cast<std::size_t>(std::max(tracks, 0)) + 1);
    std::vector<PieceBar> bars;
    std::unordered_map<BarKey, std::size_t> barIndex;
    for (int t = 1; t <= tracks; ++t) {
        trackRuns[t] = RunsOf(piece, t);
        report.trackTicks[t] = trackRuns[t].ticks;
        for (std::size_t r = 0; r < trackRuns[t].runs.size(); ++r) {
            const Run& run = trackRuns[t].runs[r];
            auto [at, added] = barIndex.try_emplace(run.key, bars.size());
            if (added) {
                bars.push_back({run.bar, run.occurrence, run.start, false, bars.size(), {}, false, {}});
            }
            PieceBar& bar = bars[at->second];
            bar.run[t] = static_cast<int>(r) + 1;
            // A run of control items alone (a LOCAT, a pedal) makes no bar.
            const bool timed = run.ticks != 0;
            if (timed && (!bar.onTimedTrack || run.start < bar.start)) {
                bar.start = run.start;
                bar.onTimedTrack = true;
            }
            if (t == 1 && run.hasMeter) {
                bar.hasMeter = true;
                bar.meter = run.meter;
            }
        }
    }

    std::vector<std::size_t> order(bars.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&bars](std::size_t a, std::size_t b) {
        return bars[a].start != bars[b].start ? bars[a].start < bars[b].start : bars[a].firstSeen < bars[b].firstSeen;
    });

    std::vector<std::int64_t> meterTicks(bars.size(), 0);
    Meter meter;
    for (std::size_t index : order) {
        if (bars[index].hasMeter) {
            meter = bars[index].meter;
        }
        meterTicks[index] = MeterTicks(meter, piece.header.ppqn);
    }

    // Track by track, in the bars' order, so a bar the track lacks can be
    // placed before the next bar it has.
    struct Found {
        std::size_t position;  // in order
        BarImbalance imbalance;
    };
    std::vector<Found> found;
    for (int t = 1; t <= tracks; ++t) {
        if (trackRuns[t].ticks == 0) {
            continue;  // pedals or tempo changes only: the track takes no time
        }
        std::vector<std::size_t> waitingForItem;  // bars the track lacks, before the next it has
        for (std::size_t position = 0; position < order.size(); ++position) {
            const PieceBar& bar = bars[order[position]];
            if (!bar.onTimedTrack) {
                continue;
            }
            const int runIndex = bar.run[t];
            if (runIndex != 0) {
                const Run& run = trackRuns[t].runs[static_cast<std::size_t>(runIndex) - 1];
                for (std::size_t waiting : waitingForItem) {
                    found[waiting].imbalance.firstItem = run.firstItem;
                }
                waitingForItem.clear();
            }
            const std::int64_t ticks =
                runIndex != 0 ? trackRuns[t].runs[static_cast<std::size_t>(runIndex) - 1].ticks : 0;
            const std::int64_t expected = meterTicks[order[position]];
            if (ticks == expected) {
                continue;
            }
            const int firstItem =
                runIndex != 0 ? trackRuns[t].runs[static_cast<std::size_t>(runIndex) - 1].firstItem
                              : piece.itemCount[t] + 1;
            if (runIndex == 0) {
                waitingForItem.push_back(found.size());
            }
            found.push_back({position, {t, bar.bar, bar.occurrence, firstItem, ticks, expected}});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.position != b.position ? a.position < b.position : a.imbalance.track < b.imbalance.track;
    });
    report.imbalances.reserve(found.size());
    for (const Found& f : found) {
        report.imbalances.push_back(f.imbalance);
    }
    return report;
}

std::string BarImbalanceText(const BarImbalance& imbalance, int ppqn)
{
    std::string text = "Track " + std::to_string(imbalance.track) + ", bar " + std::to_string(imbalance.bar);
    if (imbalance.occurrence > 1) {
        text += ", " + Ordinal(imbalance.occurrence) + " time";
    }
    const std::int64_t difference = imbalance.Difference();
    const std::int64_t amount = difference < 0 ? -difference : difference;
    text += difference < 0 ? ": short by " : ": long by ";
    const std::string ticks = std::to_string(amount) + (amount == 1 ? " tick" : " ticks");
    const std::string values = TicksInNoteValues(amount, ppqn);
    return text + (values.empty() ? ticks : values + " (" + ticks + ")");
}

}  // namespace sorvanta
