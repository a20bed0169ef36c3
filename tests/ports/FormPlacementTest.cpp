/*
 * Checks the placement arithmetic on plain numbers, with no window open. A size is scaled by a
 * ratio first, then the scaled size is centred or moved to a given position, and the same ratio is
 * reused for the controls inside.
 */
#include <gtest/gtest.h>

#include "ports/FormPlacement.h"

namespace sorvanta {
namespace {

TEST(FormPlacement, CenterFormKeepsTheSizeAndCentresWithWholeHalves)
{
    // 1024 / 2 - 301 / 2 = 512 - 150; 768 / 2 - 200 / 2 = 384 - 100.
    EXPECT_EQ(CenterForm({5, 7, 301, 200}, {1024, 768}), (FormGeometry{362, 284, 301, 200}));
}

TEST(FormPlacement, DialogsGrowByTheScreenRatioOnlyWhenScalingIsOnAndTheScreenIsNotAtDesignWidth)
{
    struct Case {
        const char* name;
        ScreenSize screen;
        bool scaleWindows;
        FormPlacement expected;
    };
    const FormGeometry design{0, 0, 400, 240};
    // At 800 wide the ratio is 800 / 640 = 1.25, so 400 by 240 becomes 500 by 300, centred at 400
    // - 250 = 150 and 300 - 150 = 150.
    const Case cases[] = {
        {"800 wide, scaling on", {800, 600}, true, {false, {150, 150, 500, 300}, 1.25}},
        {"1024 wide, scaling off", {1024, 768}, false, {false, {312, 264, 400, 240}, 1.0}},
        {"640 wide, scaling on", {640, 480}, true, {false, {120, 120, 400, 240}, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceDialog(design, c.screen, c.scaleWindows), c.expected);
    }
}

TEST(FormPlacement, PlaceFormMovesToAGivenPositionAfterScaling)
{
    const FormPlacement placed = PlaceForm({0, 0, 400, 240}, 30, 40, {800, 600});
    EXPECT_EQ(placed.geometry, (FormGeometry{30, 40, 500, 300}));
    // The height 21 * 1.25 = 26.25 comes out as 26.
    EXPECT_EQ(ScaleControl({8, 16, 100, 21}, placed.ratio), (FormGeometry{10, 20, 125, 26}));
}

}  // namespace
}  // namespace sorvanta
