#include <algorithm>
#include <optional>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The hook's trigger lies this far beyond the end of the line, along it.
constexpr float hookBelow = 110;
/// The hint card's corner, which takes every press there.
constexpr float cardWidth = 420, cardHeight = 500;

Seen Hook()
{
    return page["line/point"];
}

Vec2 RodTip()
{
    return page["line"].Position();
}

struct Swimmer {
    Vec2 at;
    /// Pixels a second.
    Vec2 velocity;
};

/// The goldfish in the water, with how they swim, from two looks a few frames apart.
Routine LookAtGoldfish(std::vector<Swimmer>& seen)
{
    constexpr int frames = 4;
    std::vector<std::pair<Seen, Vec2>> before;
    for (const Seen& fish : page.Children("fish("))
        before.emplace_back(fish, fish.Position());
    for (int frame = 0; frame < frames; ++frame)
        co_await NextFrame();
    seen.clear();
    for (const auto& [fish, was] : before) {
        if (!fish || fish.Parent() != page)
            continue;
        const Vec2 at = fish.Position();
        if (at.x < 0 || at.x > Screen::width)
            continue;
        seen.push_back({at, (at - was) / (frames * Time::frameSeconds)});
    }
}

bool IsInWater(Vec2 point)
{
    const bool onCard = point.x > Screen::width - cardWidth - 60 && point.y < cardHeight + 60;
    return point.x > 120 && point.x < Screen::width - 120 && point.y > 150 && point.y < 1950 && !onCard;
}

/// Where the finger puts the end of the line so that the hook hangs at a point.
Vec2 FingerFor(Vec2 hook)
{
    const Vec2 along = Normalized(hook - RodTip());
    return hook - along * hookBelow;
}

/// Waits until the line hangs at rest again, after a catch or a cast.
Routine WaitForLine(Vec2 rest)
{
    int still = 0;
    while (still < 3 && !IsWon()) {
        const Vec2 was = Hook().Position();
        co_await NextFrame();
        still = Distance(Hook().Position(), rest) < 6 && Distance(Hook().Position(), was) < 1 ? still + 1 : 0;
    }
}

/// The earliest point where a goldfish will swim that the hook can reach before it.
std::optional<Vec2> Intercept(const std::vector<Swimmer>& fish, Vec2 rest)
{
    std::optional<Vec2> best;
    float soonest = 1e9f;
    for (const Swimmer& swimmer : fish) {
        if (swimmer.velocity.x > -100)
            continue;
        for (float t = 0.3f; t <= 1.4f; t += 0.05f) {
            const Vec2 point = swimmer.at + swimmer.velocity * t;
            // The finger takes about this long to bring the hook there.
            const float reach = 0.25f + Distance(rest, FingerFor(point)) / 3000;
            if (IsInWater(point) && reach < t && t < soonest) {
                soonest = t;
                best = point;
                break;
            }
        }
    }
    return best;
}

/// Holds the hook where it is until something takes it, or for a while.
Routine HoldUntilBite(Vec2 finger, float seconds)
{
    for (float waited = 0; waited < seconds && !IsWon(); waited += Time::frameSeconds) {
        co_await NextFrame();
        // A bite pulls the line back to the rod, away from the finger.
        if (Distance(Hook().Position(), finger) > 60)
            co_return;
    }
}

} // namespace

PLAYTHROUGH(UIFishingPage)
{
    co_await Seconds(0.3f);
    const Vec2 rest = Hook().Position();
    // A cast just under the surface, above all the fish, catches nothing; let go, the line springs back.
    if (IsUntouched()) {
        co_await finger.Press(Hook());
        co_await finger.MoveTo(Vec2(320, 2290));
        co_await Seconds(0.2f);
        co_await finger.Release();
        co_await WaitForLine(rest);
        ExpectNotWon();
    }
    while (!IsWon()) {
        co_await WaitForLine(rest);
        std::vector<Swimmer> fish;
        co_await LookAtGoldfish(fish);
        const std::optional<Vec2> target = Intercept(fish, rest);
        if (!target)
            continue;
        co_await finger.Press(Hook());
        const Vec2 end = FingerFor(*target);
        co_await finger.MoveTo(end);
        co_await HoldUntilBite(end, 1.2f);
        co_await finger.Release();
    }
}
