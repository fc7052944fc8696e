#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The broom's pad is this wide.
constexpr float padWidth = 260;
/// It sweeps between the middle of the screen and where it first stood; the play keeps just inside, so that the finger
/// never runs away from a broom held at a bound.
constexpr float leftmost = 724;
constexpr float rightmost = 1136;

} // namespace

PLAYTHROUGH(UICurlingPage)
{
    const Seen broom = page["swab"];
    const Seen lane = page["bg/mark0"];
    // The broom follows a finger anywhere on the ice, sideways only.
    const Vec2 hold(720, 1000);
    const auto sweepTo = [&](float x, float seconds) -> Routine {
        co_await finger.MoveTo(finger.Position() + Vec2(x - broom.Position().x, 0), seconds);
    };

    co_await finger.Press(hold);
    // All the way to the right, clear of the lane, unless random play left the stone and its lane drifted so far
    // right that the broom cannot clear it.
    co_await sweepTo(rightmost, 0.4f);
    co_await Seconds(0.8f);
    const float laneRight = lane.Position().x + 70;
    if (rightmost - padWidth / 2 > laneRight + 10)
        Expect(broom.Position().x - padWidth / 2 > laneRight, "the broom to rest clear of the lane");

    // Pushing the broom up the ice, as if to shove the stone, does not move the broom off its line, and wins nothing.
    // (The ice may still scroll under it: a mark of the lane passing from under a resting broom counts as a sweep.)
    const float broomHeight = broom.Position().y;
    co_await finger.MoveBy({0, 600}, 0.5f);
    co_await finger.MoveBy({0, -600}, 0.5f);
    co_await Seconds(0.8f);
    Expect(std::abs(broom.Position().y - broomHeight) < 1, "the broom to keep to its line");
    ExpectNotWon();

    // Full sweeps across the lane, to and fro, until the house comes under the stone.
    for (int sweep = 0; sweep < 30 && !IsWon(); ++sweep) {
        co_await sweepTo(sweep % 2 == 0 ? leftmost : rightmost, 0.35f);
        co_await Seconds(0.6f);
    }
    co_await finger.Release();
    co_await Seconds(1);
}
