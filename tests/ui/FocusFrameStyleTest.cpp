// A push button with the keyboard focus is drawn with a frame a user can see.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/FocusFrameStyle.h"

namespace sorvanta::ui {
namespace {

// How many pixels of the button are drawn in the highlight colour.
int HighlightPixels(QPushButton& button)
{
    const QImage image = button.grab().toImage();
    const QRgb highlight = button.palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == highlight)
                ++count;
        }
    }
    return count;
}

TEST(FocusFrameStyle, AFocusedButtonIsFramedAllRound)
{
    FocusFrameStyle style;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &window);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &window);
    for (QPushButton* button : {ok, cancel}) {
        button->setStyle(&style);
        layout->addWidget(button);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    cancel->setFocus(Qt::TabFocusReason);
    const int unfocused = HighlightPixels(*ok);
    ok->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ok->hasFocus());
    const int focused = HighlightPixels(*ok);
    // A frame round the button, at least one pixel wide on each side.
    EXPECT_GE(focused - unfocused, 2 * (ok->width() - 8) + 2 * (ok->height() - 8)) << focused << " " << unfocused;
}

}  // namespace
}  // namespace sorvanta::ui
