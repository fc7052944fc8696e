#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far the broken cookie has gone, a third of a second into its slide, out of a screen's width.
constexpr float slideWatched = 0.66f * 1440;

/// Waits until a whole cookie lies still on the paper, with its star in it.
Routine WaitForCookie()
{
    const Seen cookie = page["chipNode"];
    for (int look = 0; look < 40 && !IsWon(); ++look) {
        co_await WaitUntilStill(cookie);
        if (cookie["star"].IsShown() && std::abs(cookie.Position().x - page.Position().x) < 5)
            co_return;
        co_await Seconds(0.25f);
    }
}

float LeftEdge(const Seen& chip)
{
    return chip.Bounds().min.x;
}

/// Breaks the star, and taps `chip` as the broken cookie slides away, so late that its crumbling outlasts the slide.
Routine BreakAndTapLate(Seen chip)
{
    const Seen cookie = page["chipNode"];
    // A bit that starts far to the right, as random play may leave one, is taken before it slides off the screen.
    const float lateEdge = std::min(LeftEdge(chip) + slideWatched, page.Bounds().max.x - 100);
    const Vec2 ahead(lateEdge + 60, chip.Centre().y);
    co_await finger.Tap(cookie["star"]);
    co_await finger.MoveTo(ahead, 0.3f);
    for (int wait = 0; wait < 200 && chip.IsShown() && LeftEdge(chip) < lateEdge; ++wait)
        co_await Seconds(0.005f);
    const Vec2 at(LeftEdge(chip) + 40, chip.Centre().y);
    Expect(at.x < page.Bounds().max.x, "the bit is still on the screen");
    co_await finger.Press(at);
    co_await finger.Release();
}

std::vector<Seen> FromTheLeft(std::vector<Seen> chips)
{
    std::ranges::sort(chips, {}, LeftEdge);
    return chips;
}

} // namespace

PLAYTHROUGH(UISugarCookiesPage)
{
    const Seen cookie = page["chipNode"];
    co_await WaitForCookie();
    if (IsWon())
        co_return;

    // Picking at the star breaks the cookie, and a bit tapped as it goes does not go missing from the fresh one.
    std::vector<Seen> chips = FromTheLeft(cookie.Children("chip"));
    if (chips.size() > 1)
        co_await BreakAndTapLate(chips.front());
    else
        co_await finger.Tap(cookie["star"]);
    co_await Seconds(0.8f);
    ExpectNotWon();
    co_await WaitForCookie();
    co_await Seconds(0.6f);
    Expect(cookie.Children("chip").size() == 10, "the fresh cookie is whole");

    // Every bit but the one furthest left crumbles away.
    chips = FromTheLeft(cookie.Children("chip"));
    for (std::size_t i = 1; i < chips.size(); ++i)
        co_await finger.Tap(chips[i]);
    co_await Seconds(0.7f);
    Expect(cookie.Children("chip").size() == 1, "one bit is left");

    // The star breaks again, and the last bit is taken as late: it is still the last bit, and wins.
    co_await BreakAndTapLate(chips.front());
    co_await Seconds(2);
}
