#pragma once

#include <string_view>

namespace sorvanta {

// What each track of a piece carries: time signatures and tempo changes on
// track 1, the sostenuto, soft and sustaining pedals on tracks 14, 15 and
// 16, notes and rests on the tracks between.
inline constexpr int tempoTrack = 1;
inline constexpr int sostenutoTrack = 14;
inline constexpr int softTrack = 15;
inline constexpr int sustainTrack = 16;

// The track a control token must go on: its pedal's track for the six pedal
// tokens, the tempo track for TEMPO and METER; 0 for every other name
// (notes, R, END, LOCAT), which any notes track may take.
int OwnTrackOf(std::string_view noteName);

// True for the tracks that take only their own tokens besides R and END:
// the tempo track and the three pedal tracks.
bool TakesOnlyItsOwnTokens(int track);

// The compiled key of the pedal a pedal track is for (keys::SustainPedal on
// track 16 ...), or 0 for any other track.
int PedalKeyOfTrack(int track);

}  // namespace sorvanta
