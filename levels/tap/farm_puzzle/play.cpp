#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsUpright(const Seen& tile)
{
    const Vec3 scale = tile.Scale();
    return scale.x > 0.99f && scale.y > 0.99f;
}

} // namespace

PLAYTHROUGH(FarmPuzzlePage)
{
    const std::vector<Seen> tiles = page.With("FarmPuzzlePieceController");
    co_await Seconds(0.6f);
    // Tapping a tile that hangs right turns it wrong.
    const auto upright = std::ranges::find_if(tiles, IsUpright);
    co_await finger.Tap(upright != tiles.end() ? *upright : tiles.front());
    co_await Seconds(0.7f);
    ExpectNotWon();
    // Each wrong tile is tapped and looked at again until it hangs right.
    for (int round = 0; round < 8; ++round) {
        for (const Seen& tile : tiles) {
            for (int tap = 0; tap < 4 && !IsUpright(tile); ++tap) {
                co_await finger.Tap(tile);
                co_await Seconds(0.65f);
            }
        }
        if (std::ranges::all_of(tiles, IsUpright))
            break;
    }
}
