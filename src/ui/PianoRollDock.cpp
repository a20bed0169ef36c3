/*
 * Wraps the piano roll in a dock with a zoom bar and a colour legend, and hooks it into the main
 * window. The buttons call the roll's own zoom methods, and the roll's TracksShown signal comes
 * back to ShowLegend, which reads the track list from the roll's model. InstallPianoRoll builds
 * the whole and returns the dock, which the main window owns as its parent.
 */
#include "ui/PianoRollDock.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "entry/PianoRollModel.h"
#include "ui/MainWindow.h"
#include "ui/PianoRollView.h"

namespace sorvanta::ui {

namespace {

QToolButton* MakeButton(const char* name, const char* text, const char* tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QLatin1String(text));
    button->setToolTip(QLatin1String(tip));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

PianoRollDock::PianoRollDock(const PieceReader& piece, QWidget* parent)
    : QDockWidget(QStringLiteral("Piano Roll"), parent)
{
    setObjectName(QStringLiteral("dckPianoRoll"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    QToolButton* zoomOut = MakeButton("btnRollZoomOut", "-", "Zoom out (Ctrl+wheel, -)", content);
    QToolButton* zoomIn = MakeButton("btnRollZoomIn", "+", "Zoom in (Ctrl+wheel, +)", content);
    bar->addWidget(zoomOut);
    bar->addWidget(zoomIn);
    bar->addSpacing(8);
    legend = new QHBoxLayout;
    legend->setSpacing(10);
    bar->addLayout(legend);
    bar->addStretch(1);
    layout->addLayout(bar);
    roll = new PianoRollView(piece, content);
    layout->addWidget(roll, 1);
    setWidget(content);
    connect(zoomIn, &QToolButton::clicked, roll, &PianoRollView::ZoomIn);
    connect(zoomOut, &QToolButton::clicked, roll, &PianoRollView::ZoomOut);
    connect(roll, &PianoRollView::TracksShown, this, &PianoRollDock::ShowLegend);
    // The roll fills its model in its own constructor, before TracksShown is connected, so the
    // first legend has to be asked for.
    ShowLegend();
}

void PianoRollDock::ShowLegend()
{
    // Deleting a layout item leaves its widget alive, so both are deleted. The widget is a pair
    // that owns its swatch and name, so these go with it.
    while (QLayoutItem* item = legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int track : roll->Model().TracksWithNotes()) {
        const RollColour colour = PianoRollModel::TrackColour(track);
        QPixmap swatch(10, 10);
        swatch.fill(QColor(colour.red, colour.green, colour.blue));
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblRollTrack(%1)").arg(track));
        label->setPixmap(swatch);
        auto* text = new QLabel(QStringLiteral("Track %1").arg(track), this);
        text->setObjectName(QStringLiteral("lblRollTrackName(%1)").arg(track));
        auto* pair = new QWidget(this);
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(3);
        // Adding to the row makes pair the label's parent in place of the dock, which lets the
        // clean-up above reach it.
        row->addWidget(label);
        row->addWidget(text);
        legend->addWidget(pair);
    }
}

PianoRollDock* InstallPianoRoll(MainWindow& window, const PieceReader& piece)
{
    auto* dock = new PianoRollDock(piece, &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    // Qt keeps this action's tick in step with the dock's visibility, also when the dock's own
    // button closes it.
    QAction* toggle = dock->toggleViewAction();
    toggle->setObjectName(QStringLiteral("mnuViewPianoRoll"));
    toggle->setText(QStringLiteral("&Piano Roll"));
    // Without that menu the dock is still installed, just without this entry.
    if (QMenu* view = window.Menu(QStringLiteral("mnuView"))) {
        view->addAction(toggle);
    }
    return dock;
}

}  // namespace sorvanta::ui
