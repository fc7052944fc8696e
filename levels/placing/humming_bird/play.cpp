#include <cmath>

#include "tools/playtest/play/Circling.h"

using namespace playtest;

namespace {

/// The bird stands level, and its head square on it, when both gears are turned this far.
constexpr float levelAngle = 30;

float Askew(const Seen& gear)
{
    return DeltaAngle(levelAngle, gear.Angle());
}

/// Where to take a piece by its rim: for a carrier, away from the gear it carries, which would take the press instead.
std::optional<Vec2> RimGrip(const Seen& gear)
{
    const std::vector<Seen> carried = gear.Children("head");
    if (carried.empty())
        return FarGrip(gear, gear.Position());
    const Vec2 away = Normalized(gear.Position() - carried.front().Position());
    const std::optional<Vec2> edge = gear.GripAtEdge(away);
    if (!edge)
        return std::nullopt;
    return *edge - Normalized(*edge - gear.Position()) * 25.f;
}

/// Turns a gear by circling the finger round its middle from its rim, looking again after each try.
Routine Level(const Seen& gear)
{
    for (int tries = 0; tries < 5 && std::abs(Askew(gear)) > 0.6f; ++tries) {
        const std::optional<Vec2> grip = RimGrip(gear);
        if (!grip)
            co_return;
        co_await Circle(finger, gear.Position(), *grip, -Askew(gear));
        co_await Seconds(0.3f);
    }
}

/// Slides a part along its groove until its pin lies on the spot scratched for it.
Routine Fit(const Seen& part, const Seen& spot)
{
    const Vec2 from = part.Position();
    const Vec2 to = spot.Position();
    co_await finger.Drag(from, to, 0.8f);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(HummingBirdPage)
{
    const Seen gear = page["Root/gear"], head = page["Root/gear/head"];
    // The head is set upright first, while the body still lies askew: a head counts only on a level body.
    if (std::abs(Askew(gear)) > 5 && std::abs(Askew(head)) > 3) {
        co_await Level(head);
        ExpectNotWon();
    }
    // Turning the body carries the head round with it: level the body, then the head on it.
    co_await Level(gear);
    co_await Level(head);
    co_await Fit(page["Root/wing"], page["wingSpot"]);
    co_await Fit(page["Root/tail"], page["tailSpot"]);
    // A piece that already stood right may have been let go before what carries it was: press each once more.
    for (const char* piece : {"Root/gear", "Root/gear/head", "Root/tail", "Root/wing"})
        if (!IsWon()) {
            const std::optional<Vec2> grip = RimGrip(page[piece]);
            if (grip)
                co_await finger.Tap(*grip);
        }
}
