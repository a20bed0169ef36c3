#pragma once

#include <string>

namespace sorvanta::testing {

// One 27-byte track file record as typed, each field blank-padded to width.
inline std::string TrackRecordBytes(const std::string& note, const std::string& octave,
                                    const std::string& noteValue, const std::string& dynamics,
                                    const std::string& bar, const std::string& adjustment = "0")
{
    auto field = [](const std::string& text, std::size_t width) {
        return (text + std::string(width, ' ')).substr(0, width);
    };
    return field(note, 5) + field(octave, 1) + field(noteValue, 10) + field(adjustment, 4) + field(dynamics, 3) +
           field(bar, 4);
}

// The end marker record.
inline std::string EndRecordBytes()
{
    return TrackRecordBytes("END", "", "", "", "", "");
}

}  // namespace sorvanta::testing
