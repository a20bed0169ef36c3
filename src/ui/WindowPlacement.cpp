/*
 * Measures a window, fits its planned placement on the primary screen and applies it. Every
 * placement goes through ApplyPlacement, and so through FitOnScreen, before it reaches the widget.
 */
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sorvanta::ui {

ScreenSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry().width(), screen->geometry().height()};
}

FormGeometry CurrentGeometry(const QWidget& window)
{
    const QSize size = window.size().expandedTo(window.sizeHint());
    return {window.x(), window.y(), size.width(), size.height()};
}

FormPlacement FitOnScreen(FormPlacement placement, ScreenSize screen)
{
    FormGeometry& g = placement.geometry;
    // Sizes that are not positive leave the placement alone, which also keeps the divisions below
    // from dividing by zero.
    if (placement.maximized || g.width <= 0 || g.height <= 0 || screen.width <= 0 || screen.height <= 0)
        return placement;
    // The tighter direction decides: 1000 x 800 on an 800 x 600 screen gives min(1, 0.8, 0.75) =
    // 0.75, so the window becomes 750 x 600 and a ratio of 1.2 becomes 0.9.
    const double fit = std::min({1.0, static_cast<double>(screen.width) / g.width,
                                 static_cast<double>(screen.height) / g.height});
    if (fit >= 1.0)
        return placement;
    placement.ratio *= fit;
    g.width = static_cast<int>(g.width * fit);
    g.height = static_cast<int>(g.height * fit);
    g = CenterForm(g, screen);
    return placement;
}

void ApplyPlacement(QWidget& window, const FormPlacement& wanted)
{
    const FormPlacement placement = FitOnScreen(wanted, PrimaryScreenSize());
    if (placement.ratio != 1.0) {
        QFont font = window.font();
        font.setPointSizeF(font.pointSizeF() * placement.ratio);
        window.setFont(font);
    }
    // A maximized window keeps its scaled font but takes no size or position from the placement.
    if (placement.maximized) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    const FormGeometry& g = placement.geometry;
    window.resize(g.width, g.height);
    window.move(g.left, g.top);
}

void PlaceDialogWindow(QWidget& dialog, bool scaleWindows)
{
    // The layout must settle first, because CurrentGeometry measures the size this gives.
    dialog.adjustSize();
    ApplyPlacement(dialog, PlaceDialog(CurrentGeometry(dialog), PrimaryScreenSize(), scaleWindows));
}

}  // namespace sorvanta::ui
