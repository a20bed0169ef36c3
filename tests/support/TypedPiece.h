#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "storage/PiecePaths.h"
#include "support/ScratchDirectory.h"
#include "support/TrackFileBytes.h"

namespace sorvanta::testing {

// One item as typed: note, octave, note value, dynamics, bar.
struct TypedItem {
    std::string note, octave, noteValue, dynamics, bar, adjustment = "0";
};

// Writes TITLE.PCR in fileDirectory with a track file for every track
// given (items, then the end marker) and no header file; returns the piece
// directory.
inline std::filesystem::path WriteTypedPiece(const std::filesystem::path& fileDirectory, const std::string& title,
                                             const std::map<int, std::vector<TypedItem>>& tracks)
{
    const PiecePaths paths(fileDirectory, title);
    std::filesystem::create_directories(paths.PieceDirectory());
    for (const auto& [track, items] : tracks) {
        std::string bytes;
        for (const TypedItem& item : items) {
            bytes += TrackRecordBytes(item.note, item.octave, item.noteValue, item.dynamics, item.bar, item.adjustment);
        }
        WriteBytes(paths.TrackFile(track), bytes + EndRecordBytes());
    }
    return paths.PieceDirectory();
}

// Three bars of 4/4 on tracks 1 to 3 as a pianist types them, with one
// eighth note missing in bar 3 of track 2: the bar, from item 6, ends on a
// single eighth where the music has two.
inline std::map<int, std::vector<TypedItem>> PieceMissingAnEighth()
{
    return {
        {1, {{"METER", "0", "", "4", "1", "4"}, {"R", "0", "w", "0", "1"}, {"R", "0", "w", "0", "2"},
             {"R", "0", "w", "0", "3"}}},
        {2, {{"C", "4", "q", "64", "1"}, {"E", "4", "q", "64", "1"}, {"G", "4", "h", "64", "1"},
             {"F", "4", "h.", "64", "2"}, {"E", "4", "q", "64", "2"},
             {"D", "4", "q3", "64", "3"}, {"E", "4", "q3", "64", "3"}, {"D", "4", "q3", "64", "3"},
             {"C", "4", "h", "64", "3"}, {"B", "3", "e", "64", "3"}}},
        {3, {{"C", "3", "w", "50", "1"}, {"G", "2", "w", "50", "2"}, {"C", "3", "w", "50", "3"}}},
    };
}

}  // namespace sorvanta::testing
