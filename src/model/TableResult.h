#pragma once

namespace sorvanta {

// What sizing the piece's tables or storing an item into them came to. The
// model only reports it; the command that asked tells the user.
enum class TableStatus {
    Ok,
    OutOfMemory,  // the tables could not be had; the piece is unchanged
    TrackFull,    // no new item fits on `track`; nothing was stored
};

struct [[nodiscard]] TableResult {
    TableStatus status = TableStatus::Ok;
    int track = 0;  // the full track

    bool Ok() const { return status == TableStatus::Ok; }
};

}  // namespace sorvanta
