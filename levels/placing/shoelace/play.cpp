#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen Tip()
{
    return page["tip"];
}

Vec2 Eyelet(int number)
{
    return page[fmt::format("lace{}", number)].Position();
}

/// Draws the tip onto an eyelet, slowly enough to be seen passing through, and rests there a moment.
Routine Through(int number)
{
    const Vec2 to = Eyelet(number);
    co_await finger.MoveTo(to, Distance(finger.Position(), to) / 900);
    co_await Seconds(0.15f);
}

} // namespace

PLAYTHROUGH(ShoelacePage)
{
    co_await WaitUntilStill(Tip());
    // Through the first eyelet, and then, skipping the one across from it, under the shoe to the next on the right.
    // Drawn off it and back on, that eyelet lets the lace out again; let go, the tip takes it out of the first one too
    // and goes home.
    co_await finger.Press(Tip());
    co_await Through(1);
    co_await Through(4);
    // Aside onto the tongue, clear of every eyelet, and back.
    const Vec2 aside = (Eyelet(3) + Eyelet(4)) / 2.f;
    co_await finger.MoveTo(aside, 0.3f);
    co_await Through(4);
    co_await finger.Release();
    co_await WaitUntilStill(Tip());
    ExpectNotWon();

    // In one drag: in at the left, across under the shoe, and back over it to the left one row on.
    co_await finger.Press(Tip());
    for (int number = 1; number <= 12 && !IsWon(); ++number)
        co_await Through(number);
    co_await Seconds(0.3f);
    co_await finger.Release();
}
