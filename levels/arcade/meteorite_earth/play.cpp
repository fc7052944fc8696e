#include "tools/playtest/play/Flight.h"

#include <algorithm>

using namespace playtest;

namespace {

constexpr float earthRadius = 215;
constexpr float rockRadius = 80;
/// How far ahead a rock's straight path is feared, in frames.
constexpr float horizon = 150;
/// Farther moves would cross the paths of rocks not yet seen to threaten.
constexpr float farthestMove = 450;
/// How much better a place must be to be worth moving to.
constexpr float worthToMove = 30;
/// How fast a finger carries the Earth, in units a second.
constexpr float carrySpeed = 4000;
/// A rock's greatest speed, in units a frame.
constexpr float fastestRock = 9;

Seen Earth()
{
    return page["Earth"];
}

bool IsAwake()
{
    return !Earth()["Boom"].IsShown() && Earth().Tint().a > 0.9f && Earth().Animation() != "shuijiao";
}

std::vector<Seen> Rocks()
{
    return page.Children("Moteorite(Clone)");
}

/// How good a place for the Earth is: clear of the rocks' paths, away from the middle that they all cross, and away
/// from the edges, where a rock comes in with little warning.
float Worth(Vec2 spot, const std::vector<Flier>& rocks)
{
    const Vec2 middle = engine::Screen::size / 2.f;
    const float edge = std::min({spot.x, engine::Screen::width - spot.x, spot.y, engine::Screen::height - spot.y});
    const float clearance = Clearance(spot, earthRadius, rocks, horizon);
    return 0.3f * std::min(clearance, 400.f) - 4 * std::max(0.f, 120 - clearance) +
           0.3f * std::min(Distance(spot, middle), 800.f) - 0.5f * std::max(0.f, 450 - edge);
}

/// The best place within a short move of where the Earth is, leaving alone the hint card's corner.
Vec2 SafeSpot(Vec2 from, const std::vector<Flier>& rocks)
{
    Vec2 best = from;
    float bestScore = Worth(from, rocks) + worthToMove;
    for (float x = 260; x <= engine::Screen::width - 260; x += 60)
        for (float y = 640; y <= engine::Screen::height - 560; y += 60) {
            const Vec2 spot{x, y};
            if ((x > engine::Screen::width - 620 && y < 700) || Distance(spot, from) > farthestMove)
                continue;
            const float score = Worth(spot, rocks) - 0.1f * Distance(spot, from);
            if (score > bestScore) {
                bestScore = score;
                best = spot;
            }
        }
    return best;
}

/// Holds the Earth and keeps it out of the rocks' way until the level is won.
Routine Dodge()
{
    co_await finger.Press(Earth());
    FlightWatch watch;
    // Until it has moved, a rock is taken to come straight at the middle, as they all do.
    const auto guess = [](const Seen& rock) {
        return glm::normalize(engine::Screen::size / 2.f - rock.Position()) * fastestRock;
    };
    const auto radius = [](const Seen&) { return rockRadius; };
    while (!IsWon()) {
        const std::vector<Flier> rocks = watch.Look(Rocks(), guess, radius);
        const Vec2 earth = Earth().Position();
        co_await finger.Steer(finger.Position() + SafeSpot(earth, rocks) - earth, carrySpeed);
        if (!IsAwake()) {
            // Struck after all: wait for the next try, and take the Earth again.
            co_await finger.Release();
            while (!IsAwake() && !IsWon())
                co_await NextFrame();
            if (!IsWon())
                co_await finger.Press(Earth());
        }
    }
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(MoteoriteEarthPage)
{
    // The mistake: leaving the Earth in the middle, where every rock's path crosses.
    while (!IsAwake())
        co_await NextFrame();
    const Vec2 middle = engine::Screen::size / 2.f;
    co_await finger.Drag(Earth(), middle, 0.4f);
    for (int frame = 0; frame < 120 * 10 && !Earth()["Boom"].IsShown(); ++frame)
        co_await NextFrame();
    ExpectNotWon();
    while (!IsAwake())
        co_await NextFrame();
    co_await Dodge();
}
