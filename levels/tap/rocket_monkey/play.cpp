#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The cord has snapped once the point that it hangs from has dropped from under the rocket.
bool IsSnapped(const Seen& rocket)
{
    const Seen top = page["Cord"].Find("p0");
    return !rocket || !top || top.Position().y < rocket["Down"].Position().y - 30;
}

/// The link of the cord nearest to a height of the screen.
Seen LinkNear(float height)
{
    Seen nearest;
    for (const Seen& link : page["Cord"].Children())
        if (!nearest || std::abs(link.Position().y - height) < std::abs(nearest.Position().y - height))
            nearest = link;
    return nearest;
}

} // namespace

PLAYTHROUGH(RocketMonkeyPage)
{
    const Seen rocket = page.Find("Rocket");
    if (!IsSnapped(rocket)) {
        // The rocket does nothing to a tap while the fuse is cold, and a pull upwards pays out no cord.
        co_await finger.Tap(rocket.PointAt(0, 200));
        const Seen link = LinkNear(rocket.Position().y - 700);
        co_await finger.Press(link.Position());
        co_await finger.MoveBy({0, 250}, 0.4f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
        // Long pulls down, from just under the rocket, until the cord snaps and the fuse sparks.
        const float bottom = rocket.Position().y - 700;
        for (int stroke = 0; stroke < 12 && !IsSnapped(rocket); ++stroke) {
            const Seen grip = LinkNear(bottom - 80);
            co_await finger.Press(grip.Position());
            co_await finger.MoveTo(Vec2(620, 500), 0.9f);
            co_await finger.Release();
            co_await Seconds(0.3f);
        }
        Expect(IsSnapped(rocket), "the cord to snap");
    }
    // Once it trembles, a tap sends it up.
    if (rocket) {
        for (float waited = 0; waited < 3 && std::abs(DeltaAngle(0, rocket.Angle())) < 0.2f; waited += Time::Delta())
            co_await NextFrame();
        co_await finger.Tap(rocket.PointAt(0, 200));
    }
    while (!IsWon())
        co_await NextFrame();
}
