#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Where a drop let go now would fall: straight down from the bottle's tip.
float TipX(Seen hand)
{
    return hand.Position().x;
}

/// Waits until the hand is sweeping towards `x` and is close to it, so that a tap lets the drop fall there.
Routine AwaitHandOver(Seen hand, float x, float within)
{
    float last = TipX(hand);
    while (true) {
        co_await NextFrame();
        const float now = TipX(hand);
        const bool closing = std::abs(now - x) < std::abs(last - x);
        last = now;
        if (closing && std::abs(now - x) < within)
            co_return;
    }
}

} // namespace

PLAYTHROUGH(EyeDropsPage)
{
    const Seen hand = page["Hand"];
    const Seen eye = page["Head/EyeFalse"];
    co_await Seconds(0.5f);
    // Let go at the end of the sweep, over the open water: the pond catches the drop.
    const Vec2 pond = page["Head"].Position() + Vec2(0, -60);
    co_await AwaitHandOver(hand, Screen::width - 130, 30);
    co_await finger.Tap(pond);
    // Taps while the drop falls do nothing.
    co_await finger.Tap(pond + Vec2(300, 0));
    co_await Seconds(1.5f);
    ExpectNotWon();
    Expect(eye.IsShown(), "the eye to stay sore after a miss");

    // Then one drop timed over the sore eye; the hand moves on a little during a finger's press.
    while (!IsWon()) {
        co_await AwaitHandOver(hand, eye.Position().x, 40);
        co_await finger.Tap(pond);
        co_await Seconds(1.5f);
    }
}
