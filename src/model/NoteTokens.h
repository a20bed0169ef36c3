/*
 * Gives the non-note tokens one shared spelling. The on and off forms of a pedal differ only in
 * the last letter. These are plain pointers, so compare them as strings, not with == between
 * pointers.
 */
#pragma once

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

}  // namespace sorvanta
