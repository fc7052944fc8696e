#include <gtest/gtest.h>

#include "levels/wipe/cursh_roller/CurshRollerPage.h"

namespace game {
namespace {

// The count looks only at hue and saturation: a painted texel matches a darker or lighter target, hue does not wrap
// round from red to red, and greys, having no hue, match one another however bright.
TEST(PaintRoller, ColoursAreAlikeByHueAndSaturationAlone)
{
    struct Case {
        Color one, two;
        bool alike;
    };
    const Case cases[] = {
        {{1, 0.77f, 0.24f, 1}, {0.5f, 0.385f, 0.12f, 1}, true},  // the same yellow at half the brightness
        {{1, 0.2f, 0.3f, 1}, {1, 0.3f, 0.2f, 1}, false},         // hues 0.98 and 0.02: far apart, not round the circle
        {{0.9f, 0.9f, 0.9f, 1}, {0.3f, 0.3f, 0.3f, 1}, true},    // a light grey and a dark one
        {{0.73f, 0.75f, 0.82f, 1}, {1, 0.77f, 0.24f, 1}, false}, // the bare board and the pattern's yellow
        {{0.94f, 0.44f, 0.37f, 1}, {1, 0.77f, 0.24f, 1}, true},  // red petals near the yellow: hues 0.02 and 0.12
        {{0.24f, 0.62f, 0.36f, 1}, {0.73f, 0.75f, 0.82f, 1}, false}, // a leaf and the bare board
    };
    for (const Case& c : cases)
        EXPECT_EQ(AreColorsSimilarHSV(c.one, c.two, 0.3f), c.alike)
            << c.one.r << ' ' << c.one.g << ' ' << c.one.b << " against " << c.two.r << ' ' << c.two.g << ' '
            << c.two.b;
}

} // namespace
} // namespace game
