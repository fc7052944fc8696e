#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsGreen()
{
    return page["TrafficLight/GreenSlot/Light"].IsShown();
}

bool IsOnScreen(const Seen& thing)
{
    const Rect box = thing.Bounds();
    const Rect screen{{0, 0}, Screen::size};
    return box.Overlaps(screen);
}

/// The puppy stands still on the screen with its eyes open and no car about: not knocked away, not on its way back.
Routine Settled()
{
    float still = 0;
    Vec2 last = page["Dog"].Position();
    while (still < 0.6f) {
        co_await NextFrame();
        const Vec2 now = page["Dog"].Position();
        const bool isCalm = page["Dog/NormalEye"].IsShown() && IsOnScreen(page["Dog"]) && !IsOnScreen(page["Car"]) &&
                            Distance(now, last) < 0.5f;
        still = isCalm ? still + Time::Delta() : 0;
        last = now;
    }
}

} // namespace

PLAYTHROUGH(TrafficLightPage)
{
    // The middle of the screen is always street, whatever has scrolled by.
    const Vec2 street = Screen::size / 2.f;

    if (IsUntouched()) {
        // A player who does not look at the light holds on through the red, and the car comes.
        const Vec2 kerb = page["Dog"].Position();
        co_await finger.Press(street);
        co_await Until([] { return page["Dog/DeathEye"].IsShown(); });
        co_await finger.Release();
        ExpectNotWon();
        co_await Until([&] { return page["Dog/NormalEye"].IsShown() && Distance(page["Dog"].Position(), kerb) < 2; });
    }
    // The puppy may be anywhere on the street, or on its way back after a car; the light in any phase.
    co_await Settled();

    // Now the finger goes down only on green and comes up as soon as the green lamp goes out.
    for (;;) {
        co_await Until([] { return IsGreen(); });
        co_await Seconds(0.15f);
        if (!IsGreen())
            continue;
        co_await finger.Press(street);
        co_await Until([] { return !IsGreen() || IsWon(); });
        co_await finger.Release();
        if (IsWon())
            co_return;
        co_await Seconds(0.2f);
    }
}
