#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIMailPage)
{
    const Seen stamp = page["stamp"];
    const Seen place = page["stampNode"];

    // A press beside the stamp takes nothing, and the stamp stuck in the middle of the envelope is no good either.
    const Vec2 counter = place.Position() + Vec2(-700, 700);
    co_await finger.Drag(counter, counter + Vec2(200, -200));
    const Vec2 middle = place.Position() + Vec2(-450, -250);
    co_await finger.Carry(stamp, middle);
    co_await Seconds(0.5f);
    ExpectNotWon();

    co_await finger.Carry(stamp, place);
}
