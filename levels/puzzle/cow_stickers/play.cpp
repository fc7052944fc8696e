#include "tools/playtest/play/Puzzles.h"

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr float tile = 1500;
/// Each row's picture is drawn this much further along than the row above it.
constexpr float stagger = 500;
constexpr float closeEnough = 8;
constexpr float snapSeconds = 0.4f;

Seen Row(int row)
{
    return page[fmt::format("shelf/row{}", row)];
}

/// How far the row must still go for its tiles to stand where the cow is whole, by the shortest way.
float Shortfall(int row)
{
    const float left = Row(row)["Content/tile"].Bounds().min.x - Row(row).Bounds().min.x;
    float gap = std::fmod(-stagger * row - left, tile);
    if (gap > tile / 2)
        gap -= tile;
    else if (gap < -tile / 2)
        gap += tile;
    return gap;
}

} // namespace

PLAYTHROUGH(UICowStickersPage)
{
    // The head row let go a little off the line stays off it.
    co_await ScrollSideways(Row(0), closeEnough, [] { return Shortfall(0) + 120; });
    co_await Seconds(snapSeconds);
    Expect(std::abs(Shortfall(0)) > 60, "a row let go off the line to stay there");
    ExpectNotWon();

    for (int row = 0; row < 3; ++row) {
        co_await ScrollSideways(Row(row), closeEnough, [row] { return Shortfall(row); });
        co_await Seconds(snapSeconds);
    }
}
