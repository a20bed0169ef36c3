#pragma once

#include <cstddef>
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

// Layout of one 27-byte record: noteName 5, octave 1, noteValue 10,
// adjustment 4, dynamics 3, bar 4, each left-aligned and blank-padded.
inline constexpr int trackRecordSize = 27;

struct TrackRecordFieldPlace {
    std::size_t offset;
    std::size_t width;
};
inline constexpr TrackRecordFieldPlace noteNamePlace{0, 5};
inline constexpr TrackRecordFieldPlace octavePlace{5, 1};
inline constexpr TrackRecordFieldPlace noteValuePlace{6, 10};
inline constexpr TrackRecordFieldPlace adjustmentPlace{16, 4};
inline constexpr TrackRecordFieldPlace dynamicsPlace{20, 3};
inline constexpr TrackRecordFieldPlace barPlace{23, 4};

// One field of a record, blanks around it removed; empty where the record
// is shorter.
constexpr std::string_view TrackRecordField(std::string_view bytes, TrackRecordFieldPlace place)
{
    if (place.offset >= bytes.size()) {
        return {};
    }
    std::string_view field = bytes.substr(place.offset, place.width);
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    while (!field.empty() && field.back() == ' ') {
        field.remove_suffix(1);
    }
    return field;
}

// The six fields as views into bytes, which must outlive them. Inline: a
// recalculation reads every record of a track this way.
inline TrackRecordView ViewTrackRecord(std::string_view bytes)
{
    TrackRecordView view;
    view.noteName = TrackRecordField(bytes, noteNamePlace);
    view.octave = TrackRecordField(bytes, octavePlace);
    view.noteValue = TrackRecordField(bytes, noteValuePlace);
    view.adjustment = TrackRecordField(bytes, adjustmentPlace);
    view.dynamics = TrackRecordField(bytes, dynamicsPlace);
    view.bar = TrackRecordField(bytes, barPlace);
    return view;
}

// The bytes of record n (from 1) of a whole track file; empty past its end.
constexpr std::string_view TrackRecordBytes(std::string_view fileBytes, int n)
{
    const std::size_t offset = static_cast<std::size_t>(n - 1) * trackRecordSize;
    if (n < 1 || offset >= fileBytes.size()) {
        return {};
    }
    return fileBytes.substr(offset, trackRecordSize);
}

}  // namespace sorvanta
