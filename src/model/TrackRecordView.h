#pragma once

#include <string_view>

#include "model/TrackRecord.h"

namespace sorvanta {

// The six fields of one item as views into text held elsewhere: the bytes of
// a track file read whole, or a TrackRecord. Recompiling a track reads its
// records through views, so no item costs an allocation of its own.
struct TrackRecordView {
    std::string_view noteName;
    std::string_view octave;
    std::string_view noteValue;
    std::string_view adjustment;
    std::string_view dynamics;
    std::string_view bar;

    TrackRecordView() = default;
    explicit TrackRecordView(const TrackRecord& record)
        : noteName(record.noteName),
          octave(record.octave),
          noteValue(record.noteValue),
          adjustment(record.adjustment),
          dynamics(record.dynamics),
          bar(record.bar)
    {
    }
    // The views would outlive the record.
    explicit TrackRecordView(const TrackRecord&&) = delete;
};

}  // namespace sorvanta
