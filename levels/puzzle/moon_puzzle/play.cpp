#include "tools/playtest/play/Puzzles.h"

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr float offsetPerPixel = 0.0004f;
constexpr float closeEnough = 2.5f;
constexpr float settleSeconds = 0.5f;

/// Dragging right scrolls the picture right; this is how far the finger must go for it to line up.
float Shortfall(Seen strip)
{
    return strip.WindowOffset().x / offsetPerPixel;
}

} // namespace

PLAYTHROUGH(MoonPuzzlePage)
{
    // A strip let go a little beside the line stays where it is.
    const Seen first = page["strip0"];
    co_await ScrollSideways(first, closeEnough, [&] { return Shortfall(first) + 200; });
    co_await Seconds(settleSeconds);
    Expect(std::abs(first.WindowOffset().x) > 0.05f, "a strip let go beside the line to stay there");
    ExpectNotWon();

    for (int index = 0; index < 5; ++index) {
        const Seen strip = page[fmt::format("strip{}", index)];
        co_await ScrollSideways(strip, closeEnough, [&] { return Shortfall(strip); });
        co_await Seconds(settleSeconds);
    }
}
