#pragma once

#include <array>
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
    for (int k = 1; k <= 12; ++k) {
        if (name == sharpNames[k] || name == flatNames[k]) {
            return k - 1;
        }
    }
    return std::nullopt;
}

// Position 1..9 of c in "xwhqestzy", 0 when c is not a note-value letter.
constexpr int NoteValueLetterIndex(char c)
{
    const auto position = noteValueLetters.find(c);
    return position == std::string_view::npos ? 0 : static_cast<int>(position) + 1;
}

}  // namespace sorvanta
