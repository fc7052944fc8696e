#include "tools/playtest/play/Play.h"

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

struct Rock {
    Vec2 at;
    Vec2 velocity;
    float radius;
};

/// The least gap between the rocket at `spot` and each rock's straight path over the next frames.
float Clearance(Vec2 spot, float radius, const std::vector<Rock>& rocks)
{
    float least = 1e9f;
    for (const Rock& rock : rocks) {
        const float speed2 = glm::dot(rock.velocity, rock.velocity);
        const float t = speed2 > 0 ? std::clamp(glm::dot(spot - rock.at, rock.velocity) / speed2, 0.f, horizon) : 0;
        least = std::min(least, Distance(rock.at + rock.velocity * t, spot) - radius - rock.radius);
    }
    return least;
}

/// Where each rock was first seen, and when.
struct Sighting {
    Seen rock;
    Vec2 at;
    int frame;
};

std::vector<Rock> Watch(std::vector<Sighting>& first, int frame)
{
    std::vector<Rock> rocks;
    std::vector<Sighting> seen;
    for (const Seen& rock : page.Children()) {
        if (!IsRock(rock))
            continue;
        const auto before = std::ranges::find(first, rock, &Sighting::rock);
        const Sighting sighting = before == first.end() ? Sighting{rock, rock.Position(), frame} : *before;
        seen.push_back(sighting);
        const int frames = frame - sighting.frame;
        const Vec2 size = rock.Bounds().Size();
        // Until it has moved, a rock is taken to fall straight down.
        const Vec2 velocity = frames > 2 ? (rock.Position() - sighting.at) / float(frames) : Vec2(0, -5);
        rocks.push_back({rock.Position(), velocity, std::max(size.x, size.y) / 2 * 0.8f});
    }
    first = std::move(seen);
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

    std::vector<Sighting> first;
    Seen flying;
    int risen = 0;
    for (int frame = 0; !IsWon(); ++frame) {
        const std::vector<Rock> rocks = Watch(first, frame);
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
        const float radius = rocket.Bounds().Size().x / 2;
        float bestX = at.x;
        float best = std::min(Clearance(at, radius, rocks), 300.f) + worthToMove;
        for (float x = 160; x <= engine::Screen::width - 160; x += 40) {
            const float score = std::min(Clearance({x, at.y}, radius, rocks), 300.f) - 0.3f * std::abs(x - at.x);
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
