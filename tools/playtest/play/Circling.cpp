#include "tools/playtest/play/Circling.h"

#include <cmath>
#include <vector>

namespace playtest {

std::optional<Vec2> FarGrip(const Seen& thing, Vec2 centre)
{
    // Far enough inside the edge that the finger's tremor stays on it.
    constexpr float inside = 25;
    constexpr int sides = 8;
    std::optional<Vec2> best;
    for (int side = 0; side < sides; ++side)
        if (const std::optional<Vec2> edge = thing.GripAtEdge(Direction(360.f * side / sides));
            edge && (!best || Distance(*edge, centre) > Distance(*best, centre)))
            best = edge;
    if (!best)
        return thing.Grip();
    return *best - Normalized(*best - centre) * std::min(inside, Distance(*best, centre) / 2);
}

Routine Circle(Finger& hand, Vec2 centre, Vec2 from, float degrees, float pixelsPerSecond)
{
    // Short chords, so that the finger stays on the circle.
    constexpr float degreesAChord = 4;
    const int chords = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / degreesAChord)));
    // First straight out from the centre, past the few pixels after which a drag begins, so that no part of the turn
    // is spent before the drag has begun.
    // A finger near the centre would turn it roughly, so it goes out far enough to steer.
    constexpr float startPixels = 30, leastRadius = 120;
    const float radius = std::max(Distance(from, centre) + startPixels, leastRadius);
    const Vec2 outwards = Distance(from, centre) > 1 ? Normalized(from - centre) : Vec2(0, 1);
    const Vec2 start = centre + outwards * radius;
    std::vector<Vec2> points{from, start};
    for (int chord = 1; chord <= chords; ++chord)
        points.push_back(centre + Rotated(start - centre, degrees * chord / chords));
    co_await hand.Trace(points, pixelsPerSecond);
}

Routine TurnSideways(const Seen& thing, float degrees, float degreesPerSecond, bool rightIsCounterClockwise,
                     float pixelsPerSecond, float jiggle)
{
    const std::optional<Vec2> grip = thing.Grip();
    if (!grip)
        co_return;
    const float way = std::abs(degrees) / degreesPerSecond * pixelsPerSecond *
                      ((degrees > 0) == rightIsCounterClockwise ? 1.f : -1.f);
    std::vector<Vec2> points{*grip, *grip + Vec2(way, 0)};
    if (std::abs(way) < 40)
        points = {*grip, *grip + Vec2(jiggle, 0), *grip};
    co_await finger.Trace(points, pixelsPerSecond);
    co_await Seconds(0.3f);
}

} // namespace playtest
