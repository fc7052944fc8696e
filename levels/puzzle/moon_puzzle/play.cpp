#include "tools/playtest/play/Play.h"

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr float offsetPerPixel = 0.0004f;
constexpr float closeEnough = 0.006f;
constexpr float settleSeconds = 0.5f;

/// Scrolls a strip until its picture lines up, correcting as the eye sees it, and lets go.
Routine LineUp(Seen strip)
{
    const float offset = strip.WindowOffset().x;
    // Dragging right scrolls the picture right; start at the far side so that the finger stays on the screen.
    const float travel = offset / offsetPerPixel;
    const Vec2 start = strip.PointAt(travel > 0 ? -560.f : 560.f, 0);
    co_await finger.Press(start);
    co_await finger.MoveBy({travel, 0});
    for (int look = 0; look < 20 && std::abs(strip.WindowOffset().x) > closeEnough; ++look)
        co_await finger.MoveBy({strip.WindowOffset().x / offsetPerPixel, 0}, 0.2f);
    co_await finger.Release();
    co_await Seconds(settleSeconds);
}

} // namespace

PLAYTHROUGH(MoonPuzzlePage)
{
    // A strip let go a little beside the line stays where it is.
    const Seen first = page["strip0"];
    co_await finger.Press(first.PointAt(-500, 0));
    co_await finger.MoveBy({first.WindowOffset().x / offsetPerPixel + 200, 0});
    co_await finger.Release();
    co_await Seconds(settleSeconds);
    Expect(std::abs(first.WindowOffset().x) > 0.05f, "a strip let go beside the line to stay there");
    ExpectNotWon();

    for (int index = 0; index < 5; ++index)
        co_await LineUp(page[fmt::format("strip{}", index)]);
}
