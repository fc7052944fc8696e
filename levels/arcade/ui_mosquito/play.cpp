#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// How far below the mosquito the nozzle sprays from, and how many frames ahead its flight is followed.
constexpr float below = 380;
constexpr float leadFrames = 12;
constexpr float carrySpeed = 3000;

Seen Mosquito()
{
    return page["spine_mosquito"];
}

Seen Nozzle()
{
    return page["sprayer/head/Particle System"];
}

/// Carries the can, by the finger already down, so that its nozzle comes to a point.
Routine SteerNozzleTo(Vec2 point)
{
    co_await finger.Steer(finger.Position() + point - Nozzle().Position(), carrySpeed);
}

} // namespace

PLAYTHROUGH(UIMosquitoPage)
{
    // The mistake: spraying at the window, where the mosquito never flies.
    co_await WaitForGrip(page["sprayer"]);
    co_await finger.Press(page["sprayer"]);
    const Vec2 window{engine::Screen::width - 290, engine::Screen::height / 2};
    for (int frame = 0; frame < 120 * 3 && Distance(Nozzle().Position(), window) > 20; ++frame)
        co_await SteerNozzleTo(window);
    co_await Seconds(1);
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();

    // Then under the mosquito, following its flight, until it reels.
    co_await WaitForGrip(page["sprayer"]);
    co_await finger.Press(page["sprayer"]);
    Vec2 last = Mosquito().Position();
    while (!IsWon() && Mosquito().Animation() != "hit_over") {
        const Vec2 now = Mosquito().Position();
        const Vec2 ahead = now + (now - last) * leadFrames;
        last = now;
        co_await SteerNozzleTo(Vec2(ahead.x, ahead.y - below));
    }
    co_await finger.Release();
}
