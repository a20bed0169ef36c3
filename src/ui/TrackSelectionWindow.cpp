/*
 * Runs a modal dialog of check boxes over a TrackSelection, which holds the real state. A click
 * goes to the presenter first, and then all the boxes are set again from it, so one click can tick
 * or disable others. The presenter is borrowed for the length of Run and is null outside it, while
 * the window can be run again with another selection.
 */
#include "ui/TrackSelectionWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "midi/TrackSelection.h"
#include "ui/Latin1.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {

TrackSelectionWindow::TrackSelectionWindow(QWidget* parent, bool scaleWindows)
    : QDialog(parent), scaleWindows(scaleWindows)
{
    setObjectName(QStringLiteral("frmTrackSel"));
    setWindowTitle(QLatin1String(TrackSelection::DefaultCaption));
    auto* grid = new QGridLayout(this);
    constexpr int rowsPerColumn = 9;
    // Box 0 is All, the others are the tracks. With nine boxes to a column, box 8 ends the first
    // at row 8 and box 9 starts the second at row 0.
    for (int box = 0; box <= TrackSelection::MaxTracks; ++box) {
        const QString caption = box == 0 ? QStringLiteral("All") : QStringLiteral("Track %1").arg(box);
        auto* check = new QCheckBox(caption, this);
        check->setObjectName(QStringLiteral("chkTrack(%1)").arg(box));
        // setChecked does not emit clicked, so ShowPresenterState can set the boxes without coming
        // back here.
        connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
            presenter->Click(box, ticked);
            ShowPresenterState();
        });
        grid->addWidget(check, box % rowsPerColumn, box / rowsPerColumn);
        trackBoxes[static_cast<std::size_t>(box)] = check;
    }
    clearBox = new QCheckBox(QStringLiteral("Clear Selection"), this);
    clearBox->setObjectName(QStringLiteral("chkClear"));
    connect(clearBox, &QCheckBox::clicked, this, [this] {
        presenter->ClearSelection();
        ShowPresenterState();
    });
    grid->addWidget(clearBox, rowsPerColumn, 0, 1, 2);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnSelTrkOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnSelTrkCancel"));
    connect(cancel, &QPushButton::clicked, this, &TrackSelectionWindow::reject);
    grid->addWidget(ok, rowsPerColumn + 1, 0);
    grid->addWidget(cancel, rowsPerColumn + 1, 1);
    setSizeGripEnabled(false);
}

void TrackSelectionWindow::Run(TrackSelection& selection)
{
    // Must be set before ShowPresenterState and the click handlers, which use it without a test.
    presenter = &selection;
    setWindowTitle(ToQString(selection.Caption()));
    ShowPresenterState();
    // Only the first run places the window and fixes its size.
    if (!placed) {
        PlaceDialogWindow(*this, scaleWindows);
        setFixedSize(size());
        placed = true;
    }
    trackBoxes[0]->setFocus();
    exec();
    presenter = nullptr;
}

void TrackSelectionWindow::ShowPresenterState()
{
    for (int box = 0; box <= TrackSelection::MaxTracks; ++box) {
        QCheckBox* check = trackBoxes[static_cast<std::size_t>(box)];
        check->setChecked(presenter->Box(box));
        check->setEnabled(presenter->BoxTakesPart(box));
    }
    // Clear Selection works like a button, so its tick is taken off again after each click.
    clearBox->setChecked(false);
}

void TrackSelectionWindow::reject()
{
    // OK goes through accept and so never tells the presenter to cancel. Outside Run there is no
    // presenter to tell.
    if (presenter)
        presenter->Cancel();
    QDialog::reject();
}

}  // namespace sorvanta::ui
