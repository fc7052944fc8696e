#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Tapping.h"

using namespace playtest;

PLAYTHROUGH(UIBalloonPage)
{
    const Seen balloon = page["balloon"];
    co_await Seconds(0.3f);

    // Pumped now and then, the balloon goes soft again between the strokes.
    for (int stroke = 0; stroke < 4; ++stroke) {
        co_await finger.Tap(balloon);
        co_await Seconds(0.8f);
    }
    co_await Seconds(1);
    ExpectNotWon();
    Expect(balloon.Scale().x < 1.5f, "the balloon to go soft between slow strokes");

    // Pumped quickly, it bursts.
    co_await TapQuickly(finger, balloon, 7, 20);
}
