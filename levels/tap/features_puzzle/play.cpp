#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Quarter turns, counter-clockwise, that bring the tile upright.
int TurnsLeft(const Seen& tile)
{
    const int degrees = static_cast<int>(std::lround(tile.Angle())) % 360;
    return ((360 - degrees) % 360 + 45) / 90 % 4;
}

} // namespace

PLAYTHROUGH(FeaturesPuzzlePage)
{
    const std::vector<Seen> tiles = page.Children("tile");
    co_await Seconds(0.5f);
    // One quarter too many: a tile that stood upright is turned away.
    const auto upright = std::ranges::find_if(tiles, [](const Seen& tile) { return TurnsLeft(tile) == 0; });
    co_await finger.Tap(upright != tiles.end() ? *upright : tiles.front());
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Then each tile is tapped as often as it needs, quickly, each tap adding to the turn under way.
    for (int round = 0; round < 4; ++round) {
        for (const Seen& tile : tiles) {
            const int turns = TurnsLeft(tile);
            for (int tap = 0; tap < turns; ++tap) {
                co_await finger.Tap(tile);
                co_await Seconds(0.08f);
            }
            co_await Seconds(0.3f);
        }
    }
}
