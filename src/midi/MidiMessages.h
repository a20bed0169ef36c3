#pragma once

// Texts of the balance check and the MIDI file, each written once here.
namespace sorvanta::miditext {

inline constexpr const char* OutOfBalance = "Tracks out of balance";
inline constexpr const char* InBalance = "Tracks are in balance";
inline constexpr const char* CheckingBalance = " Checking tracks for balance...";
inline constexpr const char* MakingMidiFile = "Making .Mid file...";
inline constexpr const char* DurationsHeading = "Durations";
inline constexpr const char* CreatedBy = "This file was created using the program 'Sorvanta'";

// Pieces the file format cannot carry; the writer refuses them and names the
// track and item so the user can find them.
inline constexpr const char* ProblemTitle = "Make .MID File";
inline constexpr const char* TempoTooSlow =
    " is slower than 4 quarter notes per minute, which a MIDI file cannot hold";
inline constexpr const char* PieceTempoTooSlow =
    "The piece's tempo is slower than 4 quarter notes per minute, which a MIDI file cannot hold";
inline constexpr const char* TimeTooLong =
    " needs a time of more than 268435455 ticks, which a MIDI file cannot hold";
inline constexpr const char* NegativeTime = " has a negative length, which a MIDI file cannot hold";
inline constexpr const char* MeterOutOfRange =
    " has a top number outside 0 to 255, which a MIDI file cannot hold";
inline constexpr const char* DivisionOutOfRange =
    "The piece's ticks per quarter note must be from 1 to 32767 for a MIDI file";
inline constexpr const char* ActiveSenseOutOfRange =
    "The Active Sense interval must be from 1 to 32767 ticks";
inline constexpr const char* ActiveSenseTooLong =
    "The piece is too long for Active Sense messages at this interval; choose a longer one";
inline constexpr const char* CorrectionImpossible =
    " cannot be corrected: it has no note or rest left to lengthen or shorten";

}  // namespace sorvanta::miditext
