#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The link of the cord nearest to a height of the screen.
Seen LinkNear(float height)
{
    Seen nearest;
    for (const Seen& link : page["springs"].Children())
        if (link.Name() != "head" &&
            (!nearest || std::abs(link.Position().y - height) < std::abs(nearest.Position().y - height)))
            nearest = link;
    return nearest;
}

} // namespace

PLAYTHROUGH(WindowShadesPage)
{
    const Seen handle = page["windowZipper"];
    const float head = page["springs/head"].Position().y;
    const float bottom = 520;
    // A tug sideways and up pulls nothing.
    co_await WaitForGrip(handle);
    co_await finger.Press(*handle.Grip());
    co_await finger.MoveBy({-200, 150}, 0.4f);
    co_await finger.Release();
    co_await Seconds(0.6f);
    ExpectNotWon();
    // Long steady pulls down, each taking the cord high up, until the sun is in.
    for (int stroke = 0; stroke < 10 && !IsWon(); ++stroke) {
        const Vec2 grip = LinkNear(head - 400).Position();
        co_await finger.Press(grip);
        co_await finger.MoveTo(Vec2(grip.x, bottom), 1.2f);
        co_await finger.Release();
        co_await Seconds(0.5f);
    }
    Expect(IsWon(), "the blind to go up");
}
