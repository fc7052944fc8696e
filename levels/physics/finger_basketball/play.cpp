#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Anywhere on the sky: a press anywhere flicks the hand.
const Vec2 sky(1000, 2200);

/// Until the ball lies still in the hand again, after a failure too.
Routine WaitForBall()
{
    while (!IsWon() && !page.Find("Basketball"))
        co_await Seconds(0.2f);
    if (!IsWon())
        co_await WaitUntilStill(page["Basketball"], 0.5f);
}

} // namespace

PLAYTHROUGH(FingerBasketballPage)
{
    co_await WaitForBall();
    // The hand starts level, and a press then lifts it only a little: the ball hops and drops back into it.
    if (IsUntouched()) {
        co_await finger.Hold(sky, 0.2f);
        co_await Seconds(0.5f);
        co_await WaitForBall();
        ExpectNotWon();
    }
    // Once let go the hand sinks back, and a flick from there throws the ball in an arc into the basket.
    while (!IsWon()) {
        co_await finger.Hold(sky, 0.2f);
        co_await Seconds(1.5f);
        co_await WaitForBall();
    }
}
