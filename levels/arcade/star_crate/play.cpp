#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Taps go to the sky, clear of the overlay, the hint card and the chick.
const Vec2 sky(720, 2200);
/// How near under the middle of the crate a hop still butts it squarely.
constexpr float underCrate = 30;

Seen Chick()
{
    return page["spine_actor"];
}

/// Waits until the chick stands on the ground again.
Routine WaitForGround(float groundY)
{
    int standing = 0;
    while (standing < 3 && !IsWon()) {
        co_await NextFrame();
        standing = std::abs(Chick().Position().y - groundY) < 3 ? standing + 1 : 0;
    }
}

/// Where the chick will be when a tap made now reaches it, from two looks a frame apart.
Routine Foresee(float& x)
{
    const float before = Chick().Position().x;
    co_await NextFrame();
    const float now = Chick().Position().x;
    x = now + (now - before) * 2;
}

} // namespace

PLAYTHROUGH(UIJumpPage)
{
    co_await Seconds(0.5f);
    const float groundY = Chick().Position().y;
    const float crateX = page["box"].Position().x;
    // A hop far from the crate butts nothing.
    if (IsUntouched()) {
        float x = 0;
        do
            co_await Foresee(x);
        while (std::abs(x - crateX) < 300);
        co_await finger.Tap(sky);
        co_await Seconds(0.3f);
        co_await WaitForGround(groundY);
        ExpectNotWon();
    }
    while (!IsWon()) {
        co_await WaitForGround(groundY);
        float x = 0;
        co_await Foresee(x);
        if (std::abs(x - crateX) > underCrate)
            continue;
        co_await finger.Tap(sky);
        co_await Seconds(0.3f);
    }
}
