#include <algorithm>
#include <optional>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// In the shears' own units: the loop of the handle that stays on the left while they point up or across.
constexpr Vec3 handleLoop{-64, -192, 0};
/// Along the blades, from the screw: where a string had best cross them.
constexpr float cutReach = 160;

/// The balloons that float where they are tied, while those let go rise away.
Routine Tied(std::vector<Seen>& tied)
{
    const std::vector<Seen> balloons = page["hand"].Children("balloon");
    std::vector<Vec2> before;
    for (const Seen& balloon : balloons)
        before.push_back(balloon.Position());
    co_await Seconds(0.1f);
    tied.clear();
    for (std::size_t i = 0; i < balloons.size(); ++i)
        if (balloons[i].Position().y - before[i].y < 20)
            tied.push_back(balloons[i]);
}

/// Where the string of a balloon crosses the height of the shears' screw.
float StringCrossing(const Seen& balloon, float height)
{
    const Vec2 grip = page["hand"].Position();
    const Vec2 knot = balloon.Position();
    return grip.x + (knot.x - grip.x) * (height - grip.y) / (knot.y - grip.y);
}

/// Slides the shears by the handle, as far as their line lets them.
Routine Slide(float by)
{
    co_await finger.Press(page["ShearsRect/shears"].PointAt(handleLoop));
    co_await finger.MoveBy({by, 0}, 0.6f);
    co_await finger.Release();
}

/// Opens the shears by their handle, then closes them till they snip.
Routine Snip()
{
    const Seen shears = page["ShearsRect/shears"];
    co_await finger.Press(shears.PointAt(handleLoop));
    co_await finger.MoveBy({0, -280}, 0.35f);
    co_await Seconds(0.2f);
    const float screw = shears.Position().y;
    // Up past the screw's height the shears come round to point straight across, where they stop.
    co_await finger.MoveTo(Vec2(finger.Position().x, screw), 0.5f);
    co_await finger.MoveTo(Vec2(finger.Position().x, screw + 500), 0.5f);
    co_await finger.Release();
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(UICutBalloonPage)
{
    co_await Seconds(1.5f);
    std::vector<Seen> tied;
    co_await Tied(tied);
    const std::size_t tiedAtFirst = tied.size();
    // Snipped at the far end of their line, the shears touch no string: every balloon stays.
    const Seen holder = page["ShearsRect"];
    co_await Slide(-1400);
    const float start = holder.Position().x;
    co_await Snip();
    ExpectNotWon();
    co_await Tied(tied);
    Expect(tied.size() == tiedAtFirst, "no balloon is let go");

    for (int turn = 0; turn < 12 && !IsWon(); ++turn) {
        std::optional<float> leftmost;
        const float height = holder.Position().y;
        co_await Tied(tied);
        for (const Seen& balloon : tied)
            leftmost = std::min(leftmost.value_or(1e9f), StringCrossing(balloon, height));
        if (!leftmost)
            break;
        const float to = std::max(*leftmost - cutReach, start);
        co_await Slide(to - holder.Position().x);
        co_await Snip();
    }
}
