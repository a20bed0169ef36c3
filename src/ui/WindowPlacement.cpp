#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

void ApplyPlacement(QWidget& window, const FormPlacement& placement)
{
    if (placement.ratio != 1.0) {
        QFont font = window.font();
        font.setPointSizeF(font.pointSizeF() * placement.ratio);
        window.setFont(font);
    }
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
    dialog.adjustSize();
    ApplyPlacement(dialog, PlaceDialog(CurrentGeometry(dialog), PrimaryScreenSize(), scaleWindows));
}

}  // namespace sorvanta::ui
