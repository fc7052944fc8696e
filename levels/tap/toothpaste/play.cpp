#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Where the tube's right edge now is on its middle, as seen: the point farthest right on the tube that still takes a
/// look, found from its box.
Vec2 SideOf(Seen tube, float side, float height)
{
    const Rect box = tube.SolidBounds();
    const float x = side > 0 ? box.max.x : box.min.x;
    return {x - side * 10, box.min.y + height * (box.max.y - box.min.y)};
}

} // namespace

PLAYTHROUGH(ToothpastePage)
{
    const Seen tube = page["Tube"];
    co_await Seconds(0.5f);
    // Pressing the toothbrush squeezes nothing.
    co_await finger.Hold(page["toothbrush"].Centre(), 1);
    ExpectNotWon();
    // Then press the tube's sides, point by point down each edge, following the edge as it gives.
    const float heights[] = {0.84f, 0.7f, 0.56f, 0.42f, 0.28f};
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const float side : {1.f, -1.f})
            for (const float height : heights) {
                if (IsWon())
                    break;
                co_await finger.Press(SideOf(tube, side, height));
                for (int step = 0; step < 10 && !IsWon(); ++step)
                    co_await finger.MoveBy({-side * 12, 0}, 0.1f);
                co_await finger.Release();
            }
    while (!IsWon())
        co_await Seconds(0.5f);
}
