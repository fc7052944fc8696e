#include <algorithm>
#include <cmath>
#include <optional>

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

/// Where a container as wide as `width`, let fall level with its middle over `x`, comes down: the height it lands
/// at, and whether its middle lies well inside what it lands on, so that it stays there.
std::pair<float, bool> LandingAt(float x, float width)
{
    constexpr float sameHeight = 4;
    constexpr float margin = 60;
    const float quayTop = page["Background/quay"].Bounds().max.y;
    float height = quayTop;
    for (const Seen& one : Parked())
        if (std::abs(one.Centre().x - x) < (one.Bounds().Size().x + width) / 2)
            height = std::max(height, one.Bounds().max.y);
    if (height == quayTop)
        return {height, true};
    // The tops at that height under it, spread out to one stretch.
    float from = x, to = x;
    for (const Seen& one : Parked()) {
        const Rect box = one.Bounds();
        if (std::abs(box.Centre().x - x) < (box.Size().x + width) / 2 && box.max.y > height - sameHeight) {
            from = std::min(from, box.min.x);
            to = std::max(to, box.max.x);
        }
    }
    return {height, from + margin < x && x < to - margin};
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

/// Where the hanging container would land if let go now, when it hangs level enough to land flat.
std::optional<float> LandingNow(Seen box, Vec2 speed)
{
    const float angle = page["Sucker"].Angle() > 180 ? page["Sucker"].Angle() - 360 : page["Sucker"].Angle();
    if (std::abs(angle) >= 12)
        return std::nullopt;
    const float width = box.Bounds().Size().x;
    float x = box.Centre().x;
    // Twice round: the height it falls depends on where it lands.
    for (int round = 0; round < 2; ++round) {
        const float height = box.Bounds().min.y - LandingAt(x, width).first;
        const float seconds = std::sqrt(2 * std::max(height, 0.f) / fall) + 2 * Time::Delta();
        x = box.Centre().x + speed.x * seconds;
    }
    return x;
}

/// The hanging container's speed, read over a few steps, since it moves only as physics steps.
class Speedometer {
public:
    explicit Speedometer(Seen box) : box(box), last(box.Centre()), lastTime(Time::Now()) {}

    Vec2 Read()
    {
        const Vec2 now = box.Centre();
        const Vec2 speed = (now - last) / static_cast<float>(std::max(Time::Now() - lastTime, 1e-3));
        if (Time::Now() - lastTime > 0.05) {
            last = now;
            lastTime = Time::Now();
        }
        return speed;
    }

private:
    Seen box;
    Vec2 last;
    double lastTime;
};

Routine WaitForHanging()
{
    while (!Hanging())
        co_await NextFrame();
}

/// The best place the swing can reach to drop the hanging container: on the highest top where it stays, as near its
/// middle as may be. A play that came to a scattered quay may find the tallest stack out of reach, or no stack at all
/// that a container can stay on, and then lays one in the widest gap it can reach.
Routine ChooseTarget(float& target)
{
    co_await WaitForHanging();
    const Seen box = Hanging();
    const float width = box.Bounds().Size().x;
    // One whole swing to and fro shows how far it reaches.
    Speedometer speedometer(box);
    co_await Seconds(0.05f);
    float from = 1e9f, to = -1e9f;
    for (const double end = Time::Now() + 4; Time::Now() < end && Hanging() == box; co_await NextFrame())
        if (const auto x = LandingNow(box, speedometer.Read())) {
            from = std::min(from, *x);
            to = std::max(to, *x);
        }
    const Rect screen = page["Background"].Bounds();
    from = std::max(from + 20, screen.min.x + width / 2);
    to = std::min(to - 20, screen.max.x - width / 2);
    target = std::clamp(StackTop().second, from, std::max(from, to));
    float bestHeight = -1e9f;
    float bestMiss = 1e9f;
    for (float x = from; x <= to; x += 4) {
        const auto [height, stays] = LandingAt(x, width);
        const float miss = std::abs(x - StackTop().second);
        if (stays && (height > bestHeight + 1 || (height > bestHeight - 1 && miss < bestMiss))) {
            bestHeight = height;
            bestMiss = miss;
            target = x;
        }
    }
}

/// Waits for the swing to carry the hanging container to where it would land on `x`, and drops it.
Routine DropOnto(float x)
{
    co_await WaitForHanging();
    const Seen box = Hanging();
    Speedometer speedometer(box);
    co_await Seconds(0.05f);
    for (int frame = 0; frame < 2000 && Hanging() == box; ++frame) {
        const auto landing = LandingNow(box, speedometer.Read());
        if (landing && std::abs(*landing - x) < 18) {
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
    if (IsUntouched()) {
        co_await DropOnto(720);
        const Seen top = Parked().back();
        co_await DropOnto(StackTop().second + top.Bounds().Size().x * 0.6f);
        ExpectNotWon();
    }
    for (int drop = 0; drop < 40 && !IsWon(); ++drop) {
        float target = 0;
        co_await ChooseTarget(target);
        co_await DropOnto(target);
    }
}
