#include "entry/SessionPieceReader.h"

#include <algorithm>

#include "commands/Session.h"

namespace sorvanta {

bool SessionPieceReader::PieceOpen() const { return session.fileOpenFlag; }

int SessionPieceReader::TrackCount() const
{
    // The tables keep tracks that Set Parameters took away; they are not part of the piece.
    return std::min(session.piece.header.trackCount, session.piece.TrackCount());
}

int SessionPieceReader::TicksPerQuarter() const { return session.piece.header.ppqn; }

int SessionPieceReader::ItemCount(int track) const { return session.piece.itemCount[track]; }

PieceItem SessionPieceReader::Item(int track, int item) const
{
    const CompiledItem& compiled = session.piece.Item(track, item);
    return {compiled.key, compiled.ticks, compiled.value, compiled.bar};
}

int SessionPieceReader::CurrentTrack() const { return session.currentTrack; }

int SessionPieceReader::CurrentItem(int track) const { return session.piece.currentItem[track]; }

}  // namespace sorvanta
