#pragma once

#include <algorithm>
#include <vector>

namespace sorvanta {

// Told whenever the open piece changes, so that every view of it (the track
// column, the entry screen, a piano roll) redraws what changed without each
// command knowing who shows the piece.
class PieceObserver {
public:
    virtual ~PieceObserver() = default;
    // Items firstItem..lastItem of track changed (compiled items and records);
    // lastItem may pass the new item count when the track got shorter.
    virtual void TracksChanged(int track, int firstItem, int lastItem) = 0;
    // A different piece is open now, or every track was recompiled.
    virtual void PieceReplaced() = 0;
};

// The observers of the open piece. Observers unsubscribe before they go.
class PieceObservers {
public:
    void Subscribe(PieceObserver& observer) { observers.push_back(&observer); }
    void Unsubscribe(PieceObserver& observer)
    {
        observers.erase(std::remove(observers.begin(), observers.end(), &observer),
                         observers.end());
    }
    void TracksChanged(int track, int firstItem, int lastItem) const
    {
        for (PieceObserver* observer : observers) {
            observer->TracksChanged(track, firstItem, lastItem);
        }
    }
    void PieceReplaced() const
    {
        for (PieceObserver* observer : observers) {
            observer->PieceReplaced();
        }
    }

private:
    std::vector<PieceObserver*> observers;
};

}  // namespace sorvanta
