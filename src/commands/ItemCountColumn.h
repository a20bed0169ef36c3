#pragma once

#include "ports/PieceObserver.h"

namespace sorvanta {

struct Session;
class UserInterface;

// The track column's item counts follow every change to the piece: it
// listens to the session's piece observers for as long as it lives.
class ItemCountColumn : public PieceObserver {
public:
    ItemCountColumn(Session& session, UserInterface& ui);
    ItemCountColumn(const ItemCountColumn&) = delete;
    ItemCountColumn& operator=(const ItemCountColumn&) = delete;
    ~ItemCountColumn() override;

    void TracksChanged(int track, int firstItem, int lastItem) override;
    void PieceReplaced() override;

private:
    Session& session;
    UserInterface& ui;
};

}  // namespace sorvanta
