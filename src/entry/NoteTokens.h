/*
 * Sorts the text of a note field into the kind of item it stands for. KindOfNote compares it with
 * the fixed tokens, and whatever matches none of them is taken for a pitched note.
 */
#pragma once

#include <string_view>

namespace sorvanta {

inline constexpr const char* TokenRest = "R";
inline constexpr const char* TokenEnd = "END";
inline constexpr const char* TokenSustainOn = "SUSON";
inline constexpr const char* TokenSustainOff = "SUSOF";
inline constexpr const char* TokenSoftOn = "SOFON";
inline constexpr const char* TokenSoftOff = "SOFOF";
inline constexpr const char* TokenSostenutoOn = "SOSON";
inline constexpr const char* TokenSostenutoOff = "SOSOF";
inline constexpr const char* TokenTempo = "TEMPO";
inline constexpr const char* TokenLocate = "LOCAT";
inline constexpr const char* TokenMeter = "METER";

// How the entry screen treats an item, by its (trimmed) note name.
enum class NoteKind { Pitched, Rest, End, Pedal, Tempo, Locate, Meter };

constexpr bool IsPedalToken(std::string_view n)
{
    // The string_view operand makes these comparisons of characters, not of pointers.
    return n == TokenSustainOn || n == TokenSustainOff || n == TokenSoftOn || n == TokenSoftOff ||
           n == TokenSostenutoOn || n == TokenSostenutoOff;
}

// The match is exact, so "end" or "END " would come out as Pitched. An empty or misspelled name
// does too; Pitched alone does not prove that the name is a real note.
constexpr NoteKind KindOfNote(std::string_view n)
{
    if (n == TokenRest) return NoteKind::Rest;
    if (n == TokenEnd) return NoteKind::End;
    if (IsPedalToken(n)) return NoteKind::Pedal;
    if (n == TokenTempo) return NoteKind::Tempo;
    if (n == TokenLocate) return NoteKind::Locate;
    if (n == TokenMeter) return NoteKind::Meter;
    return NoteKind::Pitched;
}

}  // namespace sorvanta
