#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A dropped container falls at ten times gravity, in pixels a second squared.
constexpr float fall = 10 * 9.81f * 100;

/// The containers that have come to rest, parked in the scene.
std::vector<Seen> Parked()
{
    return page["Background"].Children("container");
}

/// The top of the highest one, or of the quay, and the middle of what lies there.
std::pair<float, float> StackTop()
{
    Rect top = page["Background/quay"].Bounds();
    top.min.x = top.max.x = 720;
    for (const Seen& one : Parked())
        if (one.Bounds().max.y > top.max.y)
            top = one.Bounds();
    return {top.max.y, top.Centre().x};
}

/// The container hanging under the spreader, if one hangs there now.
Seen Hanging()
{
    const float spreaderBottom = page["Sucker"].Bounds().min.y;
    for (const Seen& one : page["Sucker"].Children("container"))
        if (spreaderBottom - one.Bounds().max.y < 120)
            return one;
    return {};
}

/// Waits for the swing to carry the hanging container to where it would land on `x`, and drops it.
Routine DropOnto(float x)
{
    Seen box;
    while (!(box = Hanging()))
        co_await NextFrame();
    // Its speed is read over a few steps, since it moves only as physics steps.
    Vec2 last = box.Centre();
    double lastTime = Time::Now();
    co_await Seconds(0.05f);
    for (int frame = 0; frame < 2000 && Hanging() == box; ++frame) {
        const Vec2 now = box.Centre();
        const Vec2 speed = (now - last) / static_cast<float>(std::max(Time::Now() - lastTime, 1e-3));
        if (Time::Now() - lastTime > 0.05) {
            last = now;
            lastTime = Time::Now();
        }
        const float height = box.Bounds().min.y - StackTop().first;
        const float seconds = std::sqrt(2 * std::max(height, 0.f) / fall) + 2 * Time::Delta();
        const bool midSwing =
            std::abs(page["Sucker"].Angle() > 180 ? page["Sucker"].Angle() - 360 : page["Sucker"].Angle()) < 12;
        if (midSwing && std::abs(now.x + speed.x * seconds - x) < 18) {
            const int parked = static_cast<int>(Parked().size());
            co_await finger.Tap(Vec2(720, 1500));
            for (float waited = 0; waited < 2.8f && static_cast<int>(Parked().size()) == parked; waited += 0.1f)
                co_await Seconds(0.1f);
            co_await Seconds(1);
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace

PLAYTHROUGH(StackingContainersPage)
{
    // The first container may go anywhere on the quay; the next, dropped with half of it over the edge of the one
    // below, tips off and is taken up again.
    if (Parked().empty())
        co_await DropOnto(720);
    const Seen top = Parked().back();
    co_await DropOnto(StackTop().second + top.Bounds().Size().x * 0.6f);
    ExpectNotWon();
    for (int drop = 0; drop < 40 && !IsWon(); ++drop)
        co_await DropOnto(StackTop().second);
}
