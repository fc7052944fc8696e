#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::size_t CountScoops()
{
    return page.Children("Cream").size();
}

/// A sweet that has only just left the sprinkle spout.
bool IsSpraying()
{
    const Vec2 spout = page["SweetGenerator"].Position();
    for (const Seen& sweet : page.Children("sweet"))
        if (Distance(sweet.Position(), spout) < 60)
            return true;
    return false;
}

} // namespace

PLAYTHROUGH(MakingIceCreamPage)
{
    const Seen button = page["Touch"];

    // Pressing the empty cone does nothing.
    co_await finger.Tap(page["cone"].Centre());
    co_await Seconds(0.5f);
    ExpectNotWon();

    // Hold the button while dollops come, and a little longer once they stop: holding on gives no sweets.
    co_await finger.Press(button);
    const std::size_t before = CountScoops();
    std::size_t seen = before;
    for (float quiet = 0; quiet < 0.6f; quiet += Time::frameSeconds) {
        co_await NextFrame();
        if (CountScoops() != seen) {
            seen = CountScoops();
            quiet = 0;
        }
    }
    if (seen > before) {
        co_await Seconds(1);
        Expect(page.Children("sweet").empty(), "no sweets while the first press is still held");
    }
    co_await finger.Release();
    ExpectNotWon();

    // A fresh press starts the sprinkles; hold until the spout stops.
    co_await Seconds(3);
    co_await finger.Press(button);
    float sinceSpray = 0;
    for (float held = 0; sinceSpray < 0.6f && held < 60; held += Time::frameSeconds) {
        co_await NextFrame();
        sinceSpray = IsSpraying() ? 0 : sinceSpray + Time::frameSeconds;
    }
    co_await finger.Release();
    ExpectNotWon();

    // Then one more press puts the cherry on.
    co_await finger.Tap(button);
    co_await Seconds(1.5f);
}
