#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Takes the brick and carries it through the points in turn.
Routine CarryThrough(const Seen& brick, const std::vector<Vec2>& points)
{
    co_await WaitForGrip(brick);
    co_await finger.Press(brick);
    for (const Vec2& point : points)
        co_await finger.Bring(brick, point);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

} // namespace

PLAYTHROUGH(UIBrickWallPage)
{
    const Seen brick = page["brick"];
    const Seen gap = page["result"];
    const float brickWidth = brick.Bounds().Size().x;
    const float wallFace = gap.Position().x - brickWidth / 2;
    // Caught by the gap, the brick stands in line with it, from half out to home.
    const auto inGap = [&] {
        const Vec2 at = brick.Position();
        return std::abs(at.y - gap.Position().y) < 30 && at.x > wallFace - brickWidth && at.x < gap.Position().x + 5;
    };
    // In front of the gap, clear of the wall; from above the wall, the brick goes up and round first.
    const auto bringToGap = [&]() -> Routine {
        const Vec2 front = gap.Position() - Vec2(brickWidth, 0);
        const float high = gap.Position().y + 800;
        std::vector<Vec2> points;
        if (brick.Position().x > wallFace - brickWidth / 2) {
            points.push_back({brick.Position().x, high});
            points.push_back({front.x - 60, high});
        }
        points.push_back(front);
        co_await CarryThrough(brick, points);
    };

    // Let go in the air beside the wall, the brick only falls to the ground.
    if (!inGap()) {
        const std::vector<Vec2> up{{wallFace - brickWidth * 1.3f, brick.Position().y + 200},
                                   {wallFace - brickWidth * 1.3f, gap.Position().y + 350}};
        co_await CarryThrough(brick, up);
        co_await WaitUntilStill(brick);
        ExpectNotWon();
    }

    // Into the gap, then knocked home push by push.
    for (int tries = 0; tries < 30 && !IsWon(); ++tries) {
        if (!inGap()) {
            co_await bringToGap();
            continue;
        }
        const std::optional<Vec2> grip = brick.Grip();
        if (!grip) {
            co_await Seconds(0.3f);
            continue;
        }
        const Vec2 from = *grip;
        const Vec2 to = from + Vec2(70, 0);
        co_await finger.Drag(from, to, 0.15f);
        co_await Seconds(0.3f);
    }
}
