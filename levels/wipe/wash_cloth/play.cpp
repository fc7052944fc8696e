#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How dark the shirt's stains are, all together.
float Dirt(const Seen& shirt)
{
    float sum = 0;
    for (const Seen& stain : shirt.Children())
        sum += stain.Tint().a;
    return sum;
}

/// Rubs the held shirt to and fro across the screen a few times, 150 pixels at a stroke.
Routine Rub(int strokes)
{
    for (int stroke = 0; stroke < strokes; ++stroke)
        co_await finger.MoveBy({stroke % 2 == 0 ? 150.f : -150.f, 0}, 0.08f);
}

} // namespace

PLAYTHROUGH(WashClothPage)
{
    const Seen shirt = page["shirt"];
    co_await finger.Press(shirt);
    // Rubbed in the air above the tub, the shirt stays as dirty as it was.
    co_await finger.Bring(shirt, Vec2(720, 2300));
    const float before = Dirt(shirt);
    co_await Rub(8);
    co_await Seconds(0.3f);
    Expect(Dirt(shirt) == before, "rubbing out of the water washes nothing");
    ExpectNotWon();
    // In the water, every stroke washes one stain a little.
    co_await finger.Bring(shirt, Vec2(720, 900));
    for (int round = 0; round < 40 && !shirt.Children().empty(); ++round)
        co_await Rub(10);
    co_await finger.Release();
}
