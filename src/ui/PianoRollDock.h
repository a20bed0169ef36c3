#pragma once

#include <QDockWidget>

class QHBoxLayout;

namespace sorvanta {
class PieceReader;
}

namespace sorvanta::ui {

class MainWindow;
class PianoRollView;

// The dockable "Piano Roll" window: zoom buttons and the legend of the
// tracks' colours above the roll itself.
class PianoRollDock : public QDockWidget {
    Q_OBJECT
public:
    PianoRollDock(const PieceReader& piece, QWidget* parent);

    PianoRollView& Roll() { return *roll; }

private:
    void ShowLegend();

    PianoRollView* roll = nullptr;
    QHBoxLayout* legend = nullptr;
};

// Docks the piano roll below the entry area, hidden, and puts its switch
// into the View menu.
PianoRollDock* InstallPianoRoll(MainWindow& window, const PieceReader& piece);

}  // namespace sorvanta::ui
