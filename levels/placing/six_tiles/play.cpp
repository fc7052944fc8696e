#include <cmath>

#include "tools/playtest/play/Circling.h"

using namespace playtest;

namespace {

/// How far a tile stands from upright, counter-clockwise.
float Askew(const Seen& tile)
{
    return DeltaAngle(0, tile.Angle());
}

/// Turns a tile by circling the finger round its middle.
Routine TurnBy(const Seen& tile, float degrees)
{
    const std::optional<Vec2> grip = FarGrip(tile, tile.Position());
    if (!grip)
        co_return;
    co_await Circle(finger, tile.Position(), *grip, degrees);
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(UISixPage)
{
    const std::vector<Seen> tiles = page["Area"].Children("tile");
    // Nearly upright, but not near enough: the tile stays where it was let go.
    const Seen first = tiles.front();
    co_await TurnBy(first, 40 - Askew(first));
    ExpectNotWon();
    Expect(std::abs(Askew(first) - 40) < 10, "a tile let go at forty degrees stays there");

    // Every tile is let go near upright, the one already straight too, for it counts only once let go so.
    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (const Seen& tile : tiles)
            co_await TurnBy(tile, -Askew(tile));
}
