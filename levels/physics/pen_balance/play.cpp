#include <algorithm>
#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The pen, wherever it is: on the hand, or falling on its own.
Seen Pen(const Seen& page)
{
    const Seen onHand = page.Find("hand/pen");
    return onHand ? onHand : page["pen"];
}

float Lean(const Seen& pen)
{
    return std::remainder(pen.Angle(), 360.f);
}

/// Waits for a fallen pen to come back upright on the hand.
Routine AwaitPenOnHand(const Seen& page)
{
    for (int frame = 0; frame < 1200 && !(page.Find("hand/pen") && std::abs(page["hand"].Position().x - 720) < 2);
         ++frame)
        co_await NextFrame();
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UIBalancePage)
{
    const Seen hand = page["hand"];
    co_await AwaitPenOnHand(page);
    // A quick flick of the hand, then the finger lets go: the pen tips over and falls.
    co_await finger.Press(hand.Grip().value());
    co_await finger.MoveBy({160, 0}, 0.1f);
    co_await finger.MoveBy({-160, 0}, 0.1f);
    co_await finger.Release();
    for (int frame = 0; frame < 1200 && page.Find("hand/pen"); ++frame)
        co_await NextFrame();
    // The hand slides away to fetch a new pen: a slide where it comes back must not start the clock before it is in.
    const Vec2 home = finger.Position();
    for (int frame = 0; frame < 600 && !(page.Find("hand/pen") && hand.Position().x > 300); ++frame)
        co_await NextFrame();
    co_await finger.Press(home);
    co_await finger.MoveBy({-60, 0}, 0.05f);
    co_await finger.Release();
    co_await AwaitPenOnHand(page);
    co_await Seconds(1);
    Expect(!page["bell"].IsShown(), "the clock waits for a slide after the reset");
    ExpectNotWon();

    for (int attempt = 0; attempt < 4 && !IsWon(); ++attempt) {
        co_await AwaitPenOnHand(page);
        co_await finger.Press(hand.Grip().value());
        // Keep the pen up: slide towards the side it leans, by as much as it leans and is tipping, and lean it a
        // little towards the middle of the screen so that the hand drifts back there.
        float lastLean = Lean(Pen(page));
        while (!IsWon() && page.Find("hand/pen")) {
            const float lean = Lean(Pen(page));
            const float tipping = lean - lastLean;
            lastLean = lean;
            const float drift = (hand.Position().x - 720) * 0.004f;
            const float error = lean + tipping * 3 - drift;
            const float dx = std::clamp(-error * 10, -40.f, 40.f);
            co_await finger.MoveBy({std::abs(dx) < 1 ? (dx < 0 ? -1.f : 1.f) : dx, 0}, 1 / 30.f);
        }
        co_await finger.Release();
    }
}
