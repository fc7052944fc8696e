#include <cmath>

#include "tools/playtest/play/Circling.h"

using namespace playtest;

namespace {

/// The cover turns this many degrees a second while a finger circles on it.
constexpr float coverSpeed = 40;
/// The finger goes round this many degrees a second.
constexpr float fingerSpeed = 180;

/// How far the cover stands from straight, counter-clockwise.
float Askew(const Seen& cover)
{
    return DeltaAngle(0, cover.Angle());
}

/// Circles the finger from a point of the screen round the cover's middle, in the sense in which the cover is to
/// turn, for as long as it takes to turn it by so many degrees.
Routine CircleFor(const Seen& cover, Vec2 from, float degrees)
{
    const float seconds = std::abs(degrees) / coverSpeed;
    const float sweep = std::copysign(fingerSpeed * seconds, degrees);
    const float radius = Distance(from, cover.Position());
    co_await Circle(finger, cover.Position(), from, sweep, radius * Radians(fingerSpeed));
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UIDrainCoverPage)
{
    const Seen cover = page["frame/cover"];
    const Rect box = cover.Bounds();
    // Circling on the cobbles beside the frame does nothing: the drag did not begin on the cover.
    const float before = Askew(cover);
    co_await CircleFor(cover, {box.min.x - 60, box.Centre().y}, 20);
    ExpectNotWon();
    Expect(std::abs(Askew(cover) - before) < 0.01f, "a drag begun off the cover leaves it be");

    // Round and round on the cover itself, looking after each go.
    const float onCover = box.Size().x / 5;
    for (int go = 0; go < 6 && !IsWon(); ++go)
        co_await CircleFor(cover, cover.Position() + Vec2(0, onCover), -Askew(cover));
}
