/*
 * Answers PieceReader queries straight from the session, caching nothing, so each answer reflects
 * the piece as it stands at the call.
 */
#pragma once

#include "ports/PieceReader.h"

namespace sorvanta {

struct Session;

// The open piece of the session, read-only.
class SessionPieceReader : public PieceReader {
public:
    explicit SessionPieceReader(const Session& session) : session(session) {}

    bool PieceOpen() const override;
    int TrackCount() const override;
    int TicksPerQuarter() const override;
    int ItemCount(int track) const override;
    PieceItem Item(int track, int item) const override;
    int CurrentTrack() const override;
    int CurrentItem(int track) const override;

private:
    // Held by reference: the session must outlive this reader.
    const Session& session;
};

}  // namespace sorvanta
