#pragma once

#include <QDialog>
#include <array>

class QCheckBox;

namespace sorvanta {
class TrackSelection;
}

namespace sorvanta::ui {

// frmTrackSel: the boxes All and Track 1 to 16, Clear Selection, OK and
// Cancel. The presenter, opened by the command for the piece's track count,
// decides what every click means; the boxes only show its state.
class TrackSelectionWindow : public QDialog {
    Q_OBJECT
public:
    explicit TrackSelectionWindow(QWidget* parent, bool scaleWindows);

    // Shows the dialog modally for the presenter and returns once hidden.
    void Run(TrackSelection& presenter);
    // Cancel, Esc and closing the window all cancel the choice.
    void reject() override;

private:
    void ShowPresenterState();

    TrackSelection* presenter = nullptr;
    std::array<QCheckBox*, 17> trackBoxes{};
    QCheckBox* clearBox = nullptr;
    bool scaleWindows = false;
    bool placed = false;
};

}  // namespace sorvanta::ui
