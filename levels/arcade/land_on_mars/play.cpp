#include "tools/playtest/play/Flight.h"

#include <algorithm>

using namespace playtest;

namespace {

/// How far ahead a rock's straight path is feared, in frames.
constexpr float horizon = 100;
/// A new rocket takes no steering while it rises from below, in frames.
constexpr int risingFrames = 110;
/// How much room a side step must win to be worth holding a zone for.
constexpr float worthToMove = 25;

/// The rocket in play: a wrecked one may still lie about for a moment.
Seen Rocket()
{
    const std::vector<Seen> rockets = page.Children("Rocket(Clone)");
    return rockets.empty() ? Seen() : rockets.back();
}

bool IsRock(const Seen& thing)
{
    const std::string name = thing.Name();
    return (name.starts_with("Meteorite") || name.starts_with("UFO")) && name.ends_with("(Clone)");
}

std::vector<Seen> Rocks()
{
    std::vector<Seen> rocks;
    for (const Seen& thing : page.Children())
        if (IsRock(thing))
            rocks.push_back(thing);
    return rocks;
}

Routine Hold(Finger& hand, const Seen& zone, bool wanted)
{
    if (wanted && !hand.IsDown())
        co_await hand.Press(zone);
    else if (!wanted && hand.IsDown())
        co_await hand.Release();
}

bool HasMarsArrived()
{
    return Distance(page["Mars"].Position(), engine::Screen::size / 2.f) < 5;
}

} // namespace

PLAYTHROUGH(LandOnMarsPage)
{
    const Seen left = page["Left"];
    const Seen right = page["Right"];
    // The mistake: flying straight up before Mars has come.
    while (!Rocket() || Rocket().Position().y > 900 || !Rocket().Has("Body2D"))
        co_await NextFrame();
    co_await Seconds(1);
    if (!HasMarsArrived()) {
        co_await finger.Press(left);
        co_await secondFinger.Press(right);
        co_await Seconds(1.5f);
        co_await secondFinger.Release();
        co_await finger.Release();
        ExpectNotWon();
    }

    FlightWatch watch;
    // Until it has moved, a rock is taken to fall straight down.
    const auto guess = [](const Seen&) { return Vec2(0, -5); };
    const auto radius = [](const Seen& rock) {
        const Vec2 size = rock.Bounds().Size();
        return std::max(size.x, size.y) / 2 * 0.8f;
    };
    Seen flying;
    int risen = 0;
    for (int frame = 0; !IsWon(); ++frame) {
        const std::vector<Flier> rocks = watch.Look(Rocks(), guess, radius);
        const Seen rocket = Rocket();
        if (rocket != flying) {
            // A new rocket hears only zones pressed after it has risen.
            co_await Hold(finger, left, false);
            co_await Hold(secondFinger, right, false);
            flying = rocket;
            risen = frame + risingFrames;
        }
        if (!rocket || frame < risen) {
            co_await NextFrame();
            continue;
        }
        const Vec2 at = rocket.Position();
        if (HasMarsArrived()) {
            // Straight up to Mars.
            co_await Hold(finger, left, true);
            co_await Hold(secondFinger, right, true);
            co_await NextFrame();
            continue;
        }
        const float size = rocket.Bounds().Size().x / 2;
        float bestX = at.x;
        float best = std::min(Clearance(at, size, rocks, horizon), 300.f) + worthToMove;
        for (float x = 160; x <= engine::Screen::width - 160; x += 40) {
            const float score = std::min(Clearance({x, at.y}, size, rocks, horizon), 300.f) - 0.3f * std::abs(x - at.x);
            if (score > best) {
                best = score;
                bestX = x;
            }
        }
        // A rocket that has never been steered counts no flight time: nudge it now and then.
        const bool nudge = frame % 240 < 6;
        const bool toLeft = bestX < at.x - 20 || (nudge && at.x >= engine::Screen::width / 2);
        const bool toRight = !toLeft && (bestX > at.x + 20 || nudge);
        co_await Hold(finger, left, toLeft);
        co_await Hold(secondFinger, right, toRight);
        co_await NextFrame();
    }
    co_await Hold(finger, left, false);
    co_await Hold(secondFinger, right, false);
}
