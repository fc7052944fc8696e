#include <algorithm>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A switch is on when its lamp is lit: the last animation it played turned it on.
bool IsOn(const Seen& light)
{
    return light.Animation() == "1";
}

constexpr float slide = 160;

} // namespace

PLAYTHROUGH(UISwitchPage)
{
    co_await Seconds(0.5f);
    const std::vector<Seen> switches = page.Children("switch");
    const auto onCount = std::ranges::count_if(switches, IsOn);
    // Turn them all whichever way most of them already are.
    const bool wanted = onCount * 2 >= static_cast<long>(switches.size());

    // A slide the way a switch already points, off the switch, moves nothing. (A lift over the switch would click it.)
    for (const Seen& light : switches) {
        if (IsOn(light) != wanted)
            continue;
        const Vec2 from = *light.Grip();
        const Vec2 way{wanted ? 2 * slide : -2 * slide, 0};
        co_await finger.Drag(from, from + way, 0.3f);
        co_await Seconds(0.4f);
        Expect(IsOn(light) == wanted, "the switch left as it was");
        break;
    }
    ExpectNotWon();

    // The rest: slides and taps by turns; a slide flips once however far it goes, and the lift after it flips nothing.
    bool bySlide = true;
    for (const Seen& light : switches) {
        if (IsOn(light) == wanted || IsWon())
            continue;
        const Vec2 from = *light.Grip();
        if (bySlide)
            co_await finger.Drag(from, from + Vec2(wanted ? slide : -slide, 0), 0.3f);
        else
            co_await finger.Tap(from);
        co_await Seconds(0.35f);
        // A switch last flipped by a slide ignores taps until it is next slid.
        if (!bySlide && IsOn(light) != wanted && !IsWon()) {
            co_await finger.Drag(from, from + Vec2(wanted ? slide : -slide, 0), 0.3f);
            co_await Seconds(0.35f);
        }
        Expect(IsOn(light) == wanted || IsWon(), "the switch flipped once");
        bySlide = !bySlide;
    }
}
