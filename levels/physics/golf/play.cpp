#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a world unit (a hundred canvas units) of the green.
float PixelsPerUnit()
{
    return page["course"].Bounds().Size().x / 14.4f;
}

/// Pulls back from the middle of the green, away from `towards`, by so many world units, and lets go.
Routine Putt(Vec2 towards, float units)
{
    const Vec2 start = page["course"].Centre();
    co_await finger.Press(start);
    co_await finger.MoveBy(Normalized(towards) * -(units * PixelsPerUnit()), 0.5f);
    co_await Seconds(0.2f);
    co_await finger.Release();
}

Vec2 ToHole()
{
    return page["hole"].Position() - page["boll"].Position();
}

} // namespace

PLAYTHROUGH(UIGolfPage)
{
    co_await WaitUntilStill(page["boll"]);
    // Pulled the wrong way: the ball rolls off away from the hole.
    if (!IsWon() && Length(ToHole()) > 4 * PixelsPerUnit()) {
        co_await Putt(-ToHole(), 0.6f);
        co_await WaitUntilStill(page["boll"]);
        ExpectNotWon();
    }
    // Then at the hole, as hard as its distance asks, so that the ball arrives slowly; a miss is tried again from
    // wherever it stopped.
    float extra = 4;
    while (!IsWon()) {
        const float distance = Length(ToHole()) / PixelsPerUnit();
        co_await Putt(ToHole(), (distance + extra) / 8);
        co_await Seconds(0.5f);
        co_await WaitUntilStill(page["boll"]);
        extra = std::max(1.f, extra - 1);
    }
}
