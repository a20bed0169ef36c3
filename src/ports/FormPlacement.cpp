/*
 * Works out where a window goes and how large it is from the screen size, with one ratio taken
 * from the width and used for heights too.
 */
#include "ports/FormPlacement.h"

#include <cmath>

namespace sorvanta {

namespace {

int Scaled(int value, double ratio)
{
    return static_cast<int>(std::lround(value * ratio));
}

}  // namespace

FormGeometry CenterForm(FormGeometry form, ScreenSize screen)
{
    // Halves are whole pixels: 800 and 301 give 400 - 150 = 250. A form wider than the screen gets
    // a negative left.
    form.left = screen.width / 2 - form.width / 2;
    form.top = screen.height / 2 - form.height / 2;
    return form;
}

double ScaleRatio(ScreenSize screen)
{
    // The cast keeps the fraction: 800 / 640 is 1.25, not 1.
    return static_cast<double>(screen.width) / DesignScreenWidth;
}

FormGeometry ScaleControl(FormGeometry control, double ratio)
{
    return {Scaled(control.left, ratio), Scaled(control.top, ratio), Scaled(control.width, ratio),
            Scaled(control.height, ratio)};
}

FormPlacement PlaceForm(FormGeometry form, int left, int top, ScreenSize screen)
{
    const double ratio = ScaleRatio(screen);
    form.width = Scaled(form.width, ratio);
    form.height = Scaled(form.height, ratio);
    // Centring needs the scaled size, so it comes after scaling.
    if (left == 0 && top == 0) {
        form = CenterForm(form, screen);
    } else {
        form.left = left;
        form.top = top;
    }
    return {false, form, ratio};
}

FormPlacement PlaceDialog(FormGeometry design, ScreenSize screen, bool scaleWindows)
{
    if (scaleWindows && screen.width != DesignScreenWidth) {
        return PlaceForm(design, 0, 0, screen);
    }
    return {false, CenterForm(design, screen), 1.0};
}

}  // namespace sorvanta
