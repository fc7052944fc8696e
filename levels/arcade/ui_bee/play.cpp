#include "tools/playtest/play/Play.h"

#include <algorithm>
#include <cmath>

using namespace playtest;

namespace {

/// Half the width of the rocket's body with a sting's and a margin, and how far above the nose a sting still matters
/// to a rocket that stays or to one that crosses its path.
constexpr float stingReach = 130;
constexpr float lookToStay = 520;
constexpr float lookToCross = 380;
constexpr float carrySpeed = 2400;

Seen Rocket()
{
    return page["rocket"];
}

std::vector<Seen> Stings()
{
    return page.Children("EnemyBullet(Clone)");
}

std::vector<Seen> Bees()
{
    return page["beeNode"].Children("bee");
}

/// The rocket is back where it flies, and can be taken.
Routine WaitUntilFlying()
{
    float lastY = -1;
    while (!IsWon()) {
        const bool shown = Rocket().IsShown() && !page["spine_boom"].IsShown();
        const float y = Rocket().Position().y;
        if (shown && std::abs(y - lastY) < 0.5f)
            co_return;
        lastY = shown ? y : -1;
        co_await NextFrame();
    }
}

/// No sting is coming down at this x within `look` above the rocket's nose.
bool IsClear(float x, float look, const std::vector<Seen>& stings)
{
    const Rect rocket = Rocket().SolidBounds();
    return std::ranges::none_of(stings, [&](const Seen& sting) {
        const Vec2 at = sting.Position();
        return std::abs(at.x - x) < stingReach && at.y > rocket.min.y - 40 && at.y < rocket.max.y + look;
    });
}

bool IsWayClear(float from, float to, const std::vector<Seen>& stings)
{
    const float step = from < to ? 20.f : -20.f;
    for (float x = from; step > 0 ? x < to : x > to; x += step)
        if (!IsClear(x, lookToCross, stings))
            return false;
    return IsClear(to, lookToCross, stings);
}

/// Where to go: under the nearest bee that can be reached safely, or else out of the stings' way.
float Aim(float from)
{
    const std::vector<Seen> stings = Stings();
    const Rect rocket = Rocket().SolidBounds();
    const float least = rocket.Size().x / 2 + 10, most = engine::Screen::width - least;
    float best = from;
    float bestCost = 1e9f;
    for (const Seen& bee : Bees()) {
        const float x = std::clamp(bee.Position().x, least, most);
        const float cost = std::abs(x - from);
        if (cost < bestCost && IsClear(x, lookToStay, stings) && IsWayClear(from, x, stings)) {
            best = x;
            bestCost = cost;
        }
    }
    if (bestCost < 1e9f || IsClear(from, lookToCross, stings))
        return best;
    for (float x = least; x <= most; x += 20) {
        const float cost = std::abs(x - from);
        if (cost < bestCost && IsClear(x, lookToCross, stings) && IsWayClear(from, x, stings)) {
            best = x;
            bestCost = cost;
        }
    }
    return best;
}

Routine Hold()
{
    co_await finger.Press(Rocket());
}

} // namespace

PLAYTHROUGH(UIBeePage)
{
    // The mistake: sliding under a sting as it comes down.
    co_await WaitUntilFlying();
    if (!IsWon() && !Bees().empty()) {
        co_await Hold();
        while (Rocket().IsShown() && !IsWon()) {
            const std::vector<Seen> stings = Stings();
            const Vec2 nose = Rocket().Position();
            float under = nose.x;
            for (const Seen& sting : stings)
                if (sting.Position().y > nose.y + 200) {
                    under = sting.Position().x;
                    break;
                }
            co_await finger.Steer(finger.Position() + Vec2(under - nose.x, 0), carrySpeed);
        }
        co_await finger.Release();
        ExpectNotWon();
    }

    // Then under the bees, one after another, out of the stings' way.
    while (!IsWon()) {
        co_await WaitUntilFlying();
        if (IsWon())
            break;
        co_await Hold();
        while (Rocket().IsShown() && !page["spine_boom"].IsShown() && !IsWon()) {
            const float x = Rocket().Position().x;
            co_await finger.Steer(finger.Position() + Vec2(Aim(x) - x, 0), carrySpeed);
        }
        co_await finger.Release();
    }
}
