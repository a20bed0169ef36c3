#pragma once

// Texts of the passage edits, each written once here. The entry screen
// shares the bar messages (Find Bar, Revise Bar Numbers).
namespace sorvanta::passagetext {

// The bar range of a passage: "Bar number 12 Track 3 not found" or "... invalid".
inline constexpr const char* ValidateBarNumbersTitle = "Validate Bar Numbers";
inline constexpr const char* BarNumberStart = "Bar number ";
inline constexpr const char* BarNumberTrack = " Track ";
inline constexpr const char* BarNotFoundEnd = " not found";
inline constexpr const char* BarInvalidEnd = " invalid";

// Find Bar's not-found message: "Bar number  12 on Track  3 not found".
inline constexpr const char* FindBarTitle = "Find Bar";
inline constexpr const char* FindBarOnTrack = " on Track ";

inline constexpr const char* OneTrackText = "Selection by Item can only be for one track";
inline constexpr const char* OneTrackTitle = "Selection by Item";

inline constexpr const char* NoOptionSelected = "No option selected";

// A copied note transposed out of what a track file and MIDI can hold.
inline constexpr const char* ValidateTranspositionTitle = "Validate Transposition";

}  // namespace sorvanta::passagetext
