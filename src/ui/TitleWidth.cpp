#include "ui/TitleWidth.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace sorvanta::ui {
namespace {

// The icon, the three buttons and the frame of a title bar.
constexpr int titleBarFurniture = 120;

}  // namespace

int TitleWidth(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + titleBarFurniture;
    const QScreen* screen = window.screen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

void WidenToTitle(QMessageBox& box)
{
    // The box's own layout decides its size, so the width goes in as a row
    // of its grid.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
}

}  // namespace sorvanta::ui
