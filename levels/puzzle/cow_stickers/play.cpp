#include "tools/playtest/play/Play.h"

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr float tile = 1500;
/// Each row's picture is drawn this much further along than the row above it.
constexpr float stagger = 500;
constexpr float closeEnough = 8;
constexpr float snapSeconds = 0.4f;

/// How far the row must still go for its tiles to stand where the cow is whole, by the shortest way.
float Shortfall(int row)
{
    const Seen strip = page[fmt::format("shelf/row{}", row)];
    const float left = strip["Content/tile"].Bounds().min.x - strip.Bounds().min.x;
    const float wanted = -stagger * row;
    float gap = std::fmod(wanted - left, tile);
    if (gap > tile / 2)
        gap -= tile;
    else if (gap < -tile / 2)
        gap += tile;
    return gap;
}

/// Scrolls a row by hand, correcting by what the eye sees before letting go.
Routine Scroll(int row, float by)
{
    const Seen strip = page[fmt::format("shelf/row{}", row)];
    co_await finger.Press(strip.PointAt(by > 0 ? -500.f : 500.f, 0));
    co_await finger.MoveBy({by, 0});
    co_await Seconds(0.1f);
}

Routine LineUp(int row)
{
    co_await Scroll(row, Shortfall(row));
    for (int look = 0; look < 10 && std::abs(Shortfall(row)) > closeEnough; ++look)
        co_await finger.MoveBy({Shortfall(row), 0}, 0.2f);
    co_await finger.Release();
    co_await Seconds(snapSeconds);
}

} // namespace

PLAYTHROUGH(UICowStickersPage)
{
    // The head row let go a little off the line stays off it.
    co_await Scroll(0, Shortfall(0) + 120);
    co_await finger.Release();
    co_await Seconds(snapSeconds);
    Expect(std::abs(Shortfall(0)) > 60, "a row let go off the line to stay there");
    ExpectNotWon();

    for (int row = 0; row < 3; ++row)
        co_await LineUp(row);
}
