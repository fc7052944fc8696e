#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIEpilatePage)
{
    const Seen mole = page["bg/acne"];
    const Vec2 root = mole.Position();

    // Pulled off to the side, the hair only sways: it does not come.
    co_await finger.Press(root + Vec2(40, 60));
    co_await finger.MoveBy({240, 40}, 0.4f);
    co_await finger.MoveBy({200, 30}, 0.4f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(page["bg/acne/spine_hair"].IsShown(), "the hair is still in");

    // Pulled slowly and straight up, it stretches and pops out.
    co_await finger.Press(root + Vec2(0, 60));
    for (int step = 0; step < 6; ++step)
        co_await finger.MoveBy({0, 90}, 0.25f);
    co_await finger.Release();
    co_await Seconds(1);
}
