/*
 * Lets the underlying style paint the element first, then draws a highlight-coloured frame on top
 * of a push button that has the focus.
 */
#include "ui/FocusFrameStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

namespace sorvanta::ui {
namespace {

// Inside the button's own edge, clear of its caption.
constexpr int frameInset = 3;
constexpr int frameWidth = 2;

}  // namespace

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), frameWidth));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so half its width is added: 3 + 2 / 2 = 4 pixels from each
    // side.
    const int edge = frameInset + frameWidth / 2;
    painter->drawRect(option->rect.adjusted(edge, edge, -edge - 1, -edge - 1));
    painter->restore();
}

}  // namespace sorvanta::ui
