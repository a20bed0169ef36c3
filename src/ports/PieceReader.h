#pragma once

namespace sorvanta {

// One compiled item as a view of the piece sees it.
struct PieceItem {
    int key = 0;
    int ticks = 0;
    int value = 0;
    int bar = 0;
};

// What a view of the open piece (the piano roll) may read of it: the
// compiled items and where the entry screen stands. It cannot change them.
// Tracks and items count from 1.
class PieceReader {
public:
    virtual ~PieceReader() = default;

    virtual bool PieceOpen() const = 0;
    virtual int TrackCount() const = 0;
    virtual int TicksPerQuarter() const = 0;
    virtual int ItemCount(int track) const = 0;
    virtual PieceItem Item(int track, int item) const = 0;
    // The entry screen's track and its position: an item, or the place
    // after the track's last item.
    virtual int CurrentTrack() const = 0;
    virtual int CurrentItem(int track) const = 0;
};

}  // namespace sorvanta
