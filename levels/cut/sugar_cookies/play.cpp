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

} // namespace

PLAYTHROUGH(UISugarCookiesPage)
{
    const Seen cookie = page["chipNode"];
    co_await WaitForCookie();
    if (IsWon())
        co_return;

    // Picking at the star breaks the cookie, and a fresh one comes.
    co_await finger.Tap(cookie["star"]);
    co_await Seconds(0.8f);
    ExpectNotWon();
    co_await WaitForCookie();
    Expect(cookie.Children("chip").size() == 10, "the fresh cookie is whole");

    // Every bit but the one furthest left crumbles away.
    std::vector<Seen> chips = cookie.Children("chip");
    std::ranges::sort(chips, {}, LeftEdge);
    for (std::size_t i = 1; i < chips.size(); ++i)
        co_await finger.Tap(chips[i]);
    co_await Seconds(0.7f);
    Expect(cookie.Children("chip").size() == 1, "one bit is left");

    // The star breaks again, and while the cookie slides away the last bit is taken at the last moment, its crumbling
    // outlasting the slide: it is still the last bit, and wins.
    const Seen last = chips.front();
    const float startEdge = LeftEdge(last);
    const Vec2 ahead(startEdge + slideWatched + 60, last.Centre().y);
    co_await finger.Tap(cookie["star"]);
    co_await finger.MoveTo(ahead, 0.3f);
    for (int wait = 0; wait < 200 && last.IsShown() && LeftEdge(last) < startEdge + slideWatched; ++wait)
        co_await Seconds(0.005f);
    const Vec2 at(LeftEdge(last) + 40, last.Centre().y);
    Expect(at.x < page.Bounds().max.x, "the last bit is still on the screen");
    co_await finger.Press(at);
    co_await finger.Release();
    co_await Seconds(2);
}
