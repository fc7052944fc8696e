#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far the box is turned from standing, 0 to 180 degrees.
float Tilt()
{
    const float angle = std::fmod(page["box"].Angle() + 360, 360.f);
    return angle > 180 ? 360 - angle : angle;
}

} // namespace

PLAYTHROUGH(BoxUpPage)
{
    const float floorTop = page["down"].Bounds().max.y;
    const Rect stool = page["stool"].Bounds();
    // Lifted and let go over the bare floor, the box lands as it was held.
    if (Tilt() < 10) {
        const Vec2 size = page["box"].SolidBounds().Size();
        co_await finger.Carry(page["box"], Vec2(stool.max.x + size.x * 1.2f, floorTop + size.y * 2));
        co_await Seconds(1.5f);
        ExpectNotWon();
    }
    // Dropped with one side over the edge of the stool, it tips over a quarter turn; twice makes it upside down.
    for (int attempt = 0; attempt < 12 && !IsWon(); ++attempt) {
        const Vec2 size = page["box"].SolidBounds().Size();
        const Vec2 above(stool.max.x + size.x * 0.08f, stool.max.y + size.y * 0.6f);
        co_await finger.Carry(page["box"], above);
        co_await Seconds(2.5f);
    }
}
