#include <algorithm>
#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The cap sits this far above the jar's foot.
constexpr float capHeight = 660;
/// How far the jar slides to either side.
constexpr float legEnd = 600;

} // namespace

PLAYTHROUGH(PooringSaltPage)
{
    const Seen jar = page["Scene/Bottle"];
    const Seen bag = page["Scene/SaltBag"];
    const Seen cover = page["Scene/Cover"];
    // The strip is gone once torn off.
    const auto strips = [&] { return bag.Children("Strip"); };
    const float middle = Screen::width / 2;

    // The cap onto the empty jar as it passes: it stays on its hook.
    if (!strips().empty()) {
        co_await finger.Press(cover);
        co_await finger.MoveTo(jar.Position() + Vec2(0, capHeight), 0.5f);
        co_await finger.Release();
        co_await Seconds(0.3f);
        ExpectNotWon();
    }

    // Tear the strip off towards the right, stroke by stroke.
    for (int stroke = 0; stroke < 6 && !strips().empty(); ++stroke) {
        const Rect box = strips().front().Bounds();
        co_await finger.Press(Vec2(box.min.x + 30, box.Centre().y));
        co_await finger.MoveBy({480, 0}, 0.4f);
        co_await finger.Release();
        co_await Seconds(0.8f);
    }

    // Hold the bag where the jar will be when the grains arrive, until the full jar has come to rest in the middle.
    co_await finger.Press(bag);
    const Vec2 grip = finger.Position() - bag.Position();
    // The jar moves with the physics steps, so its speed is taken over a tenth of a second.
    constexpr float window = 0.1f;
    float lastX = jar.Position().x;
    float sinceSample = 0;
    float speed = 0;
    float restSeconds = 0;
    for (float seconds = 0; seconds < 90 && restSeconds < 0.6f; seconds += Time::Delta()) {
        co_await NextFrame();
        const float x = jar.Position().x;
        if ((sinceSample += Time::Delta()) >= window) {
            speed = (x - lastX) / sinceSample;
            lastX = x;
            sinceSample = 0;
        }
        restSeconds = std::abs(speed) < 1 && std::abs(x - middle) < 5 ? restSeconds + Time::Delta() : 0;
        // The jar slows into each end of its run and lingers there: pour over the end it is heading for.
        const float aim = speed > 0 ? legEnd : -legEnd;
        co_await finger.Steer(Vec2(middle + aim, bag.Position().y) + grip, 4000);
    }
    co_await finger.Release();

    co_await finger.Carry(cover, jar.Position() + Vec2(0, capHeight));
    co_await Seconds(1);
}
