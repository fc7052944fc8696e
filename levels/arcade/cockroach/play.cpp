/*
 * Plays the cockroach level to its win with one finger. It first taps the barest spot of the
 * floor, which must not win, and then repeats one round: wait out the dash, compare positions one
 * frame apart, pick a target, and tap where it should be by then. The loop sets no time limit of
 * its own and ends when the level is won.
 */
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::vector<Seen> Living()
{
    std::vector<Seen> living = page.Children("cockroach");
    // A struck cockroach stays a child of the page and goes on playing "dead", so its animation
    // tells it apart.
    std::erase_if(living, [](const Seen& roach) { return roach.Animation() == "dead"; });
    return living;
}

/// The point of a grid over the floor that lies farthest from every cockroach.
Vec2 EmptiestSpot(const std::vector<Seen>& roaches)
{
    Vec2 best{720, 1500};
    float bestGap = -1;
    for (float x = 200; x <= 1240; x += 130)
        for (float y = 800; y <= 2600; y += 130) {
            float gap = 1e9f;
            for (const Seen& roach : roaches)
                gap = std::min(gap, Distance(roach.Position(), Vec2(x, y)));
            if (gap > bestGap) {
                bestGap = gap;
                best = {x, y};
            }
        }
    return best;
}

bool IsOnFloor(Vec2 point)
{
    return point.x > 120 && point.x < Screen::width - 120 && point.y > 700 && point.y < 2700;
}

} // namespace

PLAYTHROUGH(CockroachPage)
{
    // A swat on the bare tiles only sends them running.
    const Vec2 bare = EmptiestSpot(Living());
    co_await finger.MoveTo(bare);
    co_await finger.Tap(bare);
    co_await Seconds(0.5f);
    ExpectNotWon();

    while (!IsWon()) {
        // Let them calm down after a swat, then watch for one that rests, or failing that walks straight.
        co_await Seconds(1.8f);
        float waited = 0;
        while (!IsWon()) {
            std::vector<Seen> roaches = Living();
            std::vector<Vec2> before;
            for (const Seen& roach : roaches)
                before.push_back(roach.Position());
            co_await NextFrame();
            waited += Time::frameSeconds;
            int target = -1;
            float best = 1e9f;
            Vec2 aim;
            for (std::size_t i = 0; i < roaches.size(); ++i) {
                // A frame has passed since the list was taken, so a cockroach may have gone or
                // been struck meanwhile.
                if (!roaches[i] || roaches[i].Animation() == "dead")
                    continue;
                const Vec2 now = roaches[i].Position();
                const Vec2 velocity = (now - before[i]) / Time::frameSeconds;
                const bool isResting = Length(velocity) < 1;
                // For the first 1.5 seconds a walking cockroach is passed over; later it may be
                // chosen, but at 2000 extra cost.
                if (!isResting && waited < 1.5f)
                    continue;
                const float seconds = 0.15f + Distance(now, finger.Position()) / 3000;
                // A walker 900 pixels away is led by 0.15 + 0.3 = 0.45 seconds of its walk, plus
                // three frames.
                const Vec2 there = now + velocity * (seconds + 3 * Time::frameSeconds);
                const float cost = Distance(there, finger.Position()) + (isResting ? 0 : 2000);
                if (IsOnFloor(there) && cost < best) {
                    best = cost;
                    target = static_cast<int>(i);
                    aim = there;
                }
            }
            if (target < 0)
                continue;
            co_await finger.MoveTo(aim, 0.15f + Distance(aim, finger.Position()) / 3000);
            co_await finger.Tap(finger.Position());
            // The swat has set the survivors dashing, so the wait starts afresh.
            break;
        }
    }
}
