/*
 * Ties note-name tokens to the track reserved for them, and pedal tracks to their keys. OwnTrackOf
 * searches a small table for an exact match; TakesOnlyItsOwnTokens builds on PedalKeyOfTrack, so a
 * track added to that switch with a nonzero key becomes restricted too.
 */
#include "model/TrackRoles.h"

#include "model/CompiledItem.h"
#include "model/NoteTokens.h"

namespace sorvanta {

namespace {

struct TokenTrack {
    std::string_view token;
    int track;
};

constexpr TokenTrack tokenTracks[] = {
    {TokenSustainOn, sustainTrack},     {TokenSustainOff, sustainTrack},
    {TokenSoftOn, softTrack},           {TokenSoftOff, softTrack},
    {TokenSostenutoOn, sostenutoTrack}, {TokenSostenutoOff, sostenutoTrack},
    {TokenTempo, tempoTrack},           {TokenMeter, tempoTrack},
};

}  // namespace

int OwnTrackOf(std::string_view noteName)
{
    for (const TokenTrack& entry : tokenTracks) {
        if (entry.token == noteName) {
            return entry.track;
        }
    }
    // Tracks count from 1, so 0 can stand for no own track.
    return 0;
}

bool TakesOnlyItsOwnTokens(int track)
{
    return track == tempoTrack || PedalKeyOfTrack(track) != 0;
}

int PedalKeyOfTrack(int track)
{
    switch (track) {
    case sustainTrack:
        return keys::SustainPedal;
    case softTrack:
        return keys::SoftPedal;
    case sostenutoTrack:
        return keys::SostenutoPedal;
    default:
        return 0;
    }
}

}  // namespace sorvanta
