#include <cmath>

#include "tools/playtest/play/Circling.h"

using namespace playtest;

namespace {

/// A ring turns by this share of the finger's way round.
constexpr float gearing = 0.7f;

/// How far a ring is turned from where its golden ray points at the notch, counter-clockwise.
float Askew(const Seen& ring)
{
    return DeltaAngle(0, ring.Angle());
}

/// Turns a ring by circling the finger round the middle, through its band.
Routine TurnBy(const Seen& ring, float degrees)
{
    const std::optional<Vec2> grip = FarGrip(ring, ring.Position());
    if (!grip)
        co_return;
    co_await Circle(finger, ring.Position(), *grip, degrees / gearing);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(TurntablePage)
{
    const std::vector<Seen> rings{page["large"], page["big"], page["normal"]};
    // The outer ring is brought round, but a little past its place: the ray stays broken.
    co_await TurnBy(rings[0], 10 - Askew(rings[0]));
    ExpectNotWon();

    for (int round = 0; round < 4 && !IsWon(); ++round)
        for (const Seen& ring : rings)
            if (std::abs(Askew(ring)) > 0.5f)
                co_await TurnBy(ring, -Askew(ring));
}
