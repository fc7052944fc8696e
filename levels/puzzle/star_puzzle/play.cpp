#include "tools/playtest/play/Puzzles.h"

#include <cmath>

#include <fmt/core.h>

using namespace playtest;

namespace {

constexpr int starCount = 6;
/// Finger travel that scrolls a lower half through all six pictures; dragging right scrolls them right.
constexpr float pixelsPerStrip = 3000;
constexpr float pictures = 6;
constexpr float closeEnough = 10;
/// A lower half let go this near its own picture has matched: its star bursts, or has burst.
constexpr float matchPixels = 0.01f * pixelsPerStrip;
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

/// Still to be solved: on the screen, and its lower half not yet on its own picture. A matched star keeps showing
/// for a while as it bursts and its halves fly, and so does one that random play left matched.
bool IsWhole(int number)
{
    return page.Find(fmt::format("pile/Star0{}", number)).IsShown() && std::abs(Shortfall(number)) >= matchPixels;
}

/// The neighbouring picture to scroll to by mistake: the one whose shortest way does not pass the star's own, where
/// a finger lifted to take a new grip would match it.
float WrongPicture(int number)
{
    const float wrong = Shortfall(number, 1);
    const float own = Shortfall(number);
    return own * wrong > 0 && std::abs(own) < std::abs(wrong) + matchPixels ? -1 : 1;
}

} // namespace

PLAYTHROUGH(StarPuzzlePage)
{
    // A neighbouring picture does not match: the star stays whole. Stars that have already burst are passed over.
    int first = 1;
    while (first <= starCount && !IsWhole(first))
        ++first;
    if (first > starCount)
        co_return;
    const float wrong = WrongPicture(first);
    co_await ScrollSideways(Star(first)["StarDown"], closeEnough, [first, wrong] { return Shortfall(first, wrong); });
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
