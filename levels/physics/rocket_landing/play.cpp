#include <cmath>
#include <string_view>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Screen pixels to a canvas unit.
float PixelsPerUnit()
{
    return page["moon"].Bounds().Size().x / 1440;
}

/// How far the rocket stands right of the pad's middle, in canvas units.
float OffPad()
{
    return (page["rocket"].Position().x - page["padzone"].Position().x) / PixelsPerUnit();
}

/// A lone thruster drifts the rocket two hundred canvas units a second away from its own side; after it is let go,
/// the rocket coasts on for about half a second's worth before it slows to a stop.
constexpr float driftPerSecond = 200;
constexpr float coastSeconds = 0.5f;

/// Burns one thruster for a while, adds the other, and lets go of the first one first, so that the other one alone
/// sends the rocket coasting back by its own drift.
Routine Burn(const char* first, float seconds)
{
    const char* other = std::string_view(first) == "Left" ? "Right" : "Left";
    co_await finger.Press(page[first]);
    co_await Seconds(seconds);
    co_await secondFinger.Press(page[other]);
    co_await Seconds(0.05f);
    co_await finger.Release();
    co_await secondFinger.Release();
}

} // namespace

PLAYTHROUGH(UILandPage)
{
    co_await WaitUntilStill(page["rocket"]);
    // A hop straight up, away from the pad: the rocket comes down where it was.
    if (!IsWon() && std::abs(OffPad()) > 150) {
        co_await Burn("Left", coastSeconds);
        co_await WaitUntilStill(page["rocket"]);
        ExpectNotWon();
    }
    // Then drift over the middle of the pad, long enough that the coast back ends there, and settle onto it.
    while (!IsWon()) {
        const float off = OffPad();
        co_await Burn(off > 0 ? "Right" : "Left", std::abs(off) / driftPerSecond + coastSeconds);
        co_await WaitUntilStill(page["rocket"]);
    }
}
