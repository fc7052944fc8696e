#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsGreen()
{
    return page["TrafficLight/GreenSlot/Light"].IsShown();
}

/// The puppy is back at the kerb with its eyes open, ready for another try.
Routine BackAtTheKerb(Vec2 kerb)
{
    co_await Until([&] { return page["Dog/NormalEye"].IsShown() && Distance(page["Dog"].Position(), kerb) < 2; });
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(TrafficLightPage)
{
    const Vec2 kerb = page["Dog"].Position();
    // The middle of the screen is always street, whatever has scrolled by.
    const Vec2 street = Screen::size / 2.f;

    // A player who does not look at the light holds on through the red, and the car comes.
    co_await finger.Press(street);
    co_await Until([] { return page["Dog/DeathEye"].IsShown(); });
    co_await finger.Release();
    ExpectNotWon();
    co_await BackAtTheKerb(kerb);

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
