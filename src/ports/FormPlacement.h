#pragma once

namespace sorvanta {

// A window's or control's position and size in screen pixels.
struct FormGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FormGeometry&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The screen width the windows were designed for; other widths scale them
// when the "Resolution" setting asks for it.
inline constexpr int DesignScreenWidth = 640;

// Where a window goes and by how much its controls (and fonts) grow.
struct FormPlacement {
    bool maximized = false;  // shown maximized at its design size
    FormGeometry geometry;   // otherwise: its place and size
    double ratio = 1.0;      // factor for every control's left, top, width and height

    bool operator==(const FormPlacement&) const = default;
};

// Centres the window on the screen, keeping its size.
[[nodiscard]] FormGeometry CenterForm(FormGeometry form, ScreenSize screen);

// Screen width divided by the design width.
[[nodiscard]] double ScaleRatio(ScreenSize screen);

// Scales a control's left, top, width and height by ratio.
[[nodiscard]] FormGeometry ScaleControl(FormGeometry control, double ratio);

// Scales the window for the screen, then centres it when left and top are
// both 0 and moves it to (left, top) otherwise.
[[nodiscard]] FormPlacement PlaceForm(FormGeometry form, int left, int top, ScreenSize screen);

// The load step of every dialog: centred, then scaled when the screen is not
// at the design width and scaling is on.
[[nodiscard]] FormPlacement PlaceDialog(FormGeometry design, ScreenSize screen, bool scaleWindows);

}  // namespace sorvanta
