/*
 * Pure helpers for judging a tile's pose in whole steps, plus the mirror tween and the random
 * start.
 */
#include "toolkit/rotators/TapTurn.h"

#include <cmath>

#include "engine/core/Random.h"

namespace game::TapTurn {

int WholeDegrees(float angle)
{
    // The remainder keeps the sign, hence the shift below: -90.4 rounds to -90 and becomes 270.
    const int whole = static_cast<int>(std::lround(angle)) % 360;
    return whole < 0 ? whole + 360 : whole;
}

bool StandsAt(int degrees, int target, int period)
{
    // Works below zero as well: -90 against 90 with a period of 180 gives -180, whose remainder is
    // 0.
    return (degrees - target) % period == 0;
}

bool IsUnmirrored(Vec3 scale)
{
    return std::lround(scale.x) == 1 && std::lround(scale.y) == 1;
}

Tween Mirror(Node& tile, int axis, float seconds)
{
    const float to = -tile.Scale()[axis];
    return axis == 0 ? tile.ScaleXTo(to, seconds) : tile.ScaleYTo(to, seconds);
}

std::vector<int> Scramble(int count, int steps)
{
    std::vector<int> drawn(static_cast<std::size_t>(count));
    for (int& one : drawn)
        one = Random::Int(0, steps);
    // An all-zero draw would start solved, so one random tile gets at least one step; with a
    // single step or no tiles there is nothing to draw from.
    if (count > 0 && steps > 1 && std::ranges::all_of(drawn, [](int one) { return one == 0; }))
        drawn[static_cast<std::size_t>(Random::Int(0, count))] = Random::Int(1, steps);
    return drawn;
}

} // namespace game::TapTurn
