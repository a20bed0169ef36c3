#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sorvanta {

// Index 0 is unused so the tables count from 1, like tracks and items.
inline constexpr std::array<std::string_view, 13> sharpNames{
    "", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
inline constexpr std::array<std::string_view, 13> flatNames{
    "", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

// Note-value letters, breve to hundred-twenty-eighth; letter k (1..9) lasts
// 8 / noteValueDivisor[k] quarter notes.
inline constexpr std::string_view noteValueLetters = "xwhqestzy";
inline constexpr std::array<int, 10> noteValueDivisor{0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

// The semitone (C = 0 ... B = 11) of a note name spelled exactly as in one of
// the name tables (case matters); nothing for any other text.
constexpr std::optional<int> SemitoneOfNoteName(std::string_view name)
{
    // Names are one or two letters: compared by hand, every item's name
    // would otherwise cost up to 24 calls of the library's compare.
    constexpr auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && a[0] == b[0] && (a.size() == 1 || a[1] == b[1]);
    };
    if (name.empty() || name.size() > 2) {
        return std::nullopt;
    }
    for (int k = 1; k <= 12; ++k) {
        if (same(name, sharpNames[k]) || same(name, flatNames[k])) {
            return k - 1;
        }
    }
    return std::nullopt;
}

// Position 1..9 of c in "xwhqestzy", 0 when c is not a note-value letter.
// A table: every component of every note value of a track is looked up.
inline constexpr std::array<unsigned char, 256> noteValueLetterIndex = [] {
    std::array<unsigned char, 256> index{};
    for (std::size_t k = 0; k < noteValueLetters.size(); ++k) {
        index[static_cast<unsigned char>(noteValueLetters[k])] = static_cast<unsigned char>(k + 1);
    }
    return index;
}();

constexpr int NoteValueLetterIndex(char c) { return noteValueLetterIndex[static_cast<unsigned char>(c)]; }

}  // namespace sorvanta
