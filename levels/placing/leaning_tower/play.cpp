#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The tower turns this many degrees a second while a finger moves sideways on it.
constexpr float towerSpeed = 10;
constexpr float pixelsPerSecond = 400;

/// How far the tower leans, counter-clockwise.
float Lean(const Seen& tower)
{
    return DeltaAngle(0, tower.Angle());
}

/// Drags sideways on the tower for as long as it takes to turn it by so many degrees: to the right turns it
/// clockwise. A turn too small to make out goes there and back.
Routine PushBy(const Seen& tower, float degrees)
{
    const std::optional<Vec2> grip = tower.Grip();
    if (!grip)
        co_return;
    const float way = std::copysign(std::abs(degrees) / towerSpeed * pixelsPerSecond, -degrees);
    std::vector<Vec2> points{*grip, *grip + Vec2(way, 0)};
    if (std::abs(way) < 40)
        points = {*grip, *grip + Vec2(100, 0), *grip};
    co_await finger.Trace(points, pixelsPerSecond);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UILeaningTowerPage)
{
    const Seen tower = page["tower"];
    // Pushed far over the other way: it leans no further than fifteen degrees, and stays leaning.
    co_await PushBy(tower, -Lean(tower) - 25);
    ExpectNotWon();
    Expect(std::abs(Lean(tower)) <= 15.01f, "the tower leans fifteen degrees at most");

    for (int go = 0; go < 6 && !IsWon(); ++go)
        co_await PushBy(tower, -Lean(tower));
}
