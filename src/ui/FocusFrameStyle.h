#pragma once

#include <QProxyStyle>

namespace sorvanta::ui {

// The desktop's style, with a frame in the highlight colour drawn inside a
// push button that has the focus: a user moving through a dialog with Enter
// and Tab sees which button a Space would press.
class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace sorvanta::ui
