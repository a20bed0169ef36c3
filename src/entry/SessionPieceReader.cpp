#include "entry/SessionPieceReader.h"

#include <algorithm>

#include "commands/Session.h"

namespace sorvanta {

bool SessionPieceReader::PieceOpen() const { return session_.fileOpenFlag; }

int SessionPieceReader::TrackCount() const
{
    // The tables keep tracks that Set Parameters took away; they are not part of the piece.
    return std::min(session_.piece.header.trackCount, session_.piece.TrackCount());
}

int SessionPieceReader::TicksPerQuarter() const { return session_.piece.header.ppqn; }

int SessionPieceReader::ItemCount(int track) const { return session_.piece.itemCount[track]; }

PieceItem SessionPieceReader::Item(int track, int item) const
{
    const CompiledItem& compiled = session_.piece.Item(track, item);
    return {compiled.key, compiled.ticks, compiled.value, compiled.bar};
}

int SessionPieceReader::CurrentTrack() const { return session_.currentTrack; }

int SessionPieceReader::CurrentItem(int track) const { return session_.piece.currentItem[track]; }

}  // namespace sorvanta
