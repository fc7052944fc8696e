/*
 * Checks that a strip dropped beside the others returns home, then sorts the painting from the
 * top, dragging the wanted strip onto whichever one lies in its place.
 */
#include "tools/playtest/play/Play.h"

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr int stripCount = 6;
// Longer than the game's own 0.1 s swap, so that positions are read at rest.
constexpr float swapSeconds = 0.3f;

Seen Strip(int number)
{
    return page[fmt::format("Board/piece{}", number)];
}

/// The strip that lies nearest to a height.
Seen StripAt(float y)
{
    Seen nearest = Strip(1);
    for (int number = 2; number <= stripCount; ++number)
        if (std::abs(Strip(number).Position().y - y) < std::abs(nearest.Position().y - y))
            nearest = Strip(number);
    return nearest;
}

} // namespace

PLAYTHROUGH(PaintPuzzlePage)
{
    std::vector<float> heights;
    for (int number = 1; number <= stripCount; ++number)
        heights.push_back(Strip(number).Position().y);
    // Highest first, so heights[0] belongs to strip 1.
    std::ranges::sort(heights, std::greater());

    // Dropped beside the easel, the strip goes back where it was.
    const Vec2 before = Strip(1).Position();
    co_await finger.Drag(Strip(1), Vec2{60, 1700});
    co_await Seconds(swapSeconds);
    Expect(Distance(Strip(1).Position(), before) < 1, "a strip dropped on the wall to go home");
    ExpectNotWon();

    // A swap settles one place for good, so five swaps at most are needed: the sixth strip is then
    // right by itself.
    for (int place = 0; place < stripCount; ++place) {
        const Seen there = StripAt(heights[place]);
        if (there != Strip(place + 1)) {
            co_await finger.Drag(Strip(place + 1), there);
            co_await Seconds(swapSeconds);
        }
    }
}
