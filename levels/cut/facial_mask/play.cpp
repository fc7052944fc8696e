#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(TearFacialmaskPage)
{
    const Seen mask = page["mask"];
    const Seen face = page["human"];
    const Rect sheet = mask.Bounds();
    const Vec2 forehead{sheet.Centre().x, sheet.max.y - 120};

    // Pushing the mask up does not lift it.
    co_await finger.Drag(forehead - Vec2(0, 300), forehead + Vec2(0, 200), 0.5f);
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(face.Animation() == "idle1", "she still dozes under the mask");

    // Pulled down stroke by stroke, from the top, until she opens her eyes.
    for (int stroke = 0; stroke < 8 && face.Animation() == "idle1"; ++stroke) {
        co_await finger.Press(forehead + Vec2(stroke % 2 == 0 ? -60 : 60, 0));
        co_await finger.MoveBy({0, -sheet.Size().y * 0.8f}, 0.7f);
        co_await Seconds(0.1f);
        co_await finger.Release();
        co_await Seconds(0.3f);
    }
    Expect(face.Animation() != "idle1", "the mask is off");
}
