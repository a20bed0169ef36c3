/*
 * Names the program; the build must define SORVANTA_VERSION_TEXT as a string.
 */
#pragma once

namespace sorvanta {

inline constexpr const char* ProgramTitle = "Sorvanta";
inline constexpr const char* ProgramVersionText = SORVANTA_VERSION_TEXT;

}  // namespace sorvanta
