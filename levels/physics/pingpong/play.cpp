#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float degree = std::numbers::pi_v<float> / 180;

/// Takes the bat by its handle, below the middle of its blade, and circles the finger round that middle until the
/// bat stands at `degrees` (counter-clockwise), then lets go. The finger first slides along the handle, which turns
/// nothing, so that the turn starts only once the drag has begun.
Routine TurnBat(float degrees)
{
    const Seen bat = page["hand"];
    const Vec2 pivot = bat.Position();
    const float reach = bat.Bounds().Size().y * 0.55f;
    const float from = bat.Angle();
    auto grip = [&](float angle, float along) {
        // The handle of an upright bat hangs straight below the blade.
        return pivot + Vec2(std::sin(angle * degree), -std::cos(angle * degree)) * along;
    };
    co_await finger.Press(grip(from, reach));
    co_await finger.MoveTo(grip(from, reach - 30), 0.05f);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
        co_await finger.MoveTo(grip(from + (degrees - from) * i / steps, reach - 30), 0.02f);
    co_await finger.Release();
}

/// Screen pixels to a world unit.
float PixelsPerUnit()
{
    return page["room"].Bounds().Size().x / 14.4f;
}

/// The ball's fall, in pixels a second squared: gravity at its gravity scale.
float Gravity()
{
    return 9.81f * 1.5f * PixelsPerUnit();
}

/// Watches the ball over its peak and tilts the bat so that the coming bounce sends it back over the bat's middle.
/// A bat turned by `a` sends a ball that arrives at speed v off sideways by 2 v a less.
Routine SteerNextBounce()
{
    const Seen ball = page["pingpong"];
    Vec2 last = ball.Position();
    Vec2 velocity;
    for (int looks = 0; looks < 80 && !IsWon(); ++looks) {
        co_await Seconds(0.04f);
        const Vec2 now = ball.Position();
        velocity = (now - last) / 0.04f;
        last = now;
        if (velocity.y < 0)
            break;
    }
    const float batTop = page["hand"].Position().y;
    const float height = std::max(1.f, last.y - batTop);
    const float impact = std::sqrt(velocity.y * velocity.y + 2 * Gravity() * height);
    const float fall = (impact + velocity.y) / Gravity();
    const float landing = last.x + velocity.x * fall - page["hand"].Position().x;
    const float flight = 2 * impact / Gravity();
    const float wanted = -landing / flight;
    const float tilt = std::clamp((velocity.x - wanted) / (2 * impact) / degree, -12.f, 12.f);
    if (std::abs(tilt - page["hand"].Angle()) > 0.2f)
        co_await TurnBat(tilt);
    // Past the bounce, and rising again.
    co_await Seconds(fall + 0.1f);
}

} // namespace

PLAYTHROUGH(UIPingpongPage)
{
    // A ball still in play after random turns is let drop; it comes back to wait above the bat.
    co_await WaitUntilStill(page["pingpong"]);
    // The bat tipped as far as it goes: the ball flies off to the side and is lost.
    if (!IsWon()) {
        co_await TurnBat(13);
        co_await Seconds(1);
        co_await WaitUntilStill(page["pingpong"]);
        ExpectNotWon();
    }
    // Then level, and steered under the ball at every bounce.
    while (!IsWon()) {
        co_await TurnBat(0);
        while (!IsWon() && page["pingpong"].Position().y > page["hand"].Position().y)
            co_await SteerNextBounce();
        co_await WaitUntilStill(page["pingpong"]);
    }
}
