#include "tools/playtest/play/Puzzles.h"

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr int starCount = 6;
/// Finger travel that scrolls a lower half through all six pictures; dragging right scrolls them right.
constexpr float pixelsPerStrip = 3000;
constexpr float pictures = 6;
constexpr float closeEnough = 10;
constexpr float burstSeconds = 1.6f;

Seen Star(int number)
{
    return page[fmt::format("pile/Star0{}", number)];
}

/// How far the finger must still go right for the lower half to show the star's own picture, by the shortest way.
/// The picture strip holds the stars in order, each starting half a picture in.
float Shortfall(int number, float pictureBeyond = 0)
{
    float gap = Star(number)["StarDown/Move"].WindowOffset().x - (number - 0.5f + pictureBeyond) / pictures;
    gap -= std::round(gap);
    return gap * pixelsPerStrip;
}

bool IsWhole(int number)
{
    return page.Find(fmt::format("pile/Star0{}", number)).IsShown();
}

} // namespace

PLAYTHROUGH(StarPuzzlePage)
{
    // One picture too far does not match: the star stays whole. Stars that have already burst are passed over.
    int first = 1;
    while (!IsWhole(first))
        ++first;
    co_await ScrollSideways(Star(first)["StarDown"], closeEnough, [first] { return Shortfall(first, 1); });
    co_await Seconds(0.5f);
    Expect(IsWhole(first), "a star whose halves do not match to stay");
    ExpectNotWon();

    for (int number = first; number <= starCount; ++number) {
        if (!IsWhole(number))
            continue;
        co_await ScrollSideways(Star(number)["StarDown"], closeEnough, [number] { return Shortfall(number); });
        co_await Seconds(burstSeconds);
    }
}
