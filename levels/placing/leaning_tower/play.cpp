#include <cmath>

#include "tools/playtest/play/Circling.h"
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

/// Pushes the tower over by so many degrees: to the right turns it clockwise.
Routine PushBy(const Seen& tower, float degrees)
{
    co_await TurnSideways(tower, degrees, towerSpeed, false, pixelsPerSecond, 100);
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
