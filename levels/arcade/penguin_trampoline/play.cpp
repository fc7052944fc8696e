#include "tools/playtest/play/Play.h"

#include <algorithm>
#include <cmath>
#include <deque>

using namespace playtest;

namespace {

/// Where the penguin's middle runs between the walls, in pixels.
constexpr float left = 80;
constexpr float right = 1440 - 80;
/// How high the penguin's middle is when it meets the trampoline, above the trampoline's own.
constexpr float landAbove = 115;
/// The penguin is seen in physics steps: its way is measured over windows of this many frames.
constexpr int window = 12;

float Fold(float x, float low, float high)
{
    const float length = high - low;
    float m = std::fmod(x - low, 2 * length);
    if (m < 0)
        m += 2 * length;
    return low + (m <= length ? m : 2 * length - m);
}

/// Where the penguin will come down at `height`, from how it has flown over the last two windows.
float LandingX(const std::deque<Vec2>& seen, float height)
{
    const Vec2 now = seen.back();
    if (seen.size() < 2 * window + 1)
        return now.x;
    const Vec2 middle = seen[seen.size() - 1 - window];
    const Vec2 first = seen.front();
    const Vec2 late = (now - middle) / float(window);
    const float early = (middle.y - first.y) / window;
    const float fall = (late.y - early) / window;
    if (fall >= 0 || now.y < height)
        return now.x;
    const float vy = late.y + fall * window / 2;
    const float frames = (-vy - std::sqrt(vy * vy - 2 * fall * (now.y - height))) / fall;
    return Fold(now.x + late.x * frames, left, right);
}

} // namespace

PLAYTHROUGH(PenguinTrampolinePage)
{
    const Seen penguin = page["Penguin"];
    const Seen trampoline = page["Trampoline"];
    if (IsUntouched()) {
        // The mistake: sliding the trampoline the wrong way, so that the first fall misses it. The penguin drops in
        // again.
        co_await finger.Drag(trampoline, Vec2(1180, trampoline.Position().y));
        while (penguin.Position().y > 0)
            co_await NextFrame();
        while (penguin.Position().y < 2000)
            co_await NextFrame();
        ExpectNotWon();
    }
    co_await finger.Press(trampoline);
    std::deque<Vec2> seen;
    while (!IsWon()) {
        seen.push_back(penguin.Position());
        if (seen.size() > 2 * window + 1)
            seen.pop_front();
        const float at = trampoline.Position().y;
        const float landing = LandingX(seen, at + landAbove);
        // A penguin off to one side is met a little beyond its middle, so that it bounces back towards the middle.
        const float target = landing + std::clamp((landing - 720) * 0.15f, -60.f, 60.f);
        const float offset = trampoline.Position().x - finger.Position().x;
        co_await finger.Steer({target - offset, finger.Position().y}, 2200);
    }
    co_await finger.Release();
}
