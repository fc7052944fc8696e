#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIToiletPage)
{
    const Seen button = page["botton"];
    const Seen duck = page["target"];
    // A press on the duck flushes nothing, and neither does letting go of the button too soon.
    co_await finger.Hold(duck.Centre() + Vec2(0, -duck.Bounds().Size().y), 1);
    co_await finger.Hold(button, 1.5f);
    co_await Seconds(1.5f);
    Expect(duck.IsShown() && duck.Scale().x > 0.9f, "a short hold to leave the duck in the bowl");
    ExpectNotWon();
    // Held for more than three seconds, the water takes the duck down.
    co_await finger.Hold(button, 3.4f);
    co_await Seconds(1.5f);
}
