#include <cmath>
#include <fmt/format.h>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The forearm's angle from upright, counter-clockwise, from -180 to 180.
float Lean(const Seen& forearm)
{
    const float a = std::fmod(forearm.Angle(), 360.f);
    return a > 180 ? a - 360 : a < -180 ? a + 360 : a;
}

Vec2 Around(Vec2 elbow, float reach, float degrees)
{
    const float r = (90 + degrees) * 3.14159265f / 180;
    return elbow + reach * Vec2(std::cos(r), std::sin(r));
}

/// The stage now being worked: the last arm that shows.
Seen CurrentForearm()
{
    Seen current;
    for (int n = 1; n <= 3; ++n)
        if (const Seen arm = page.Find(fmt::format("Arm0{}", n)); arm && arm.IsShown())
            current = arm["Forearm"];
    return current;
}

} // namespace

PLAYTHROUGH(ExerciseArmsPage)
{
    const Seen fill = page["Progress/Fill"];
    co_await Seconds(0.5f);

    // A press on the elbow itself turns nothing, however the finger then circles; and pushing the weight down earns
    // nothing either, nor does a flick.
    {
        const Seen forearm = CurrentForearm();
        const Vec2 elbow = forearm.Position();
        const float reach = Distance(elbow, forearm["Hand"].Centre());
        co_await finger.Press(elbow + Vec2(0, reach * 0.15f));
        for (int step = 1; step <= 12; ++step)
            co_await finger.MoveTo(Around(elbow, reach * 0.15f, step * 15.f), 0.03f);
        co_await finger.Release();
        Expect(std::abs(Lean(forearm)) < 1, "a press on the elbow turns nothing");
        co_await finger.Press(Around(elbow, reach, Lean(forearm)));
        for (int step = 1; step <= 10; ++step)
            co_await finger.MoveTo(Around(elbow, reach, -step * 6.f), 0.03f);
        co_await finger.Release();
        // A flick of the dumbbell off the right edge of the screen pushes it down too.
        co_await finger.Swipe(Around(elbow, reach, Lean(forearm)), Vec2(reach * 3, -reach * 0.5f));
        co_await Seconds(0.3f);
        ExpectNotWon();
        Expect(fill.FillAmount() == 0, "pushing the weight down earns nothing");
    }

    // Then lift, lower and lift again about the elbow, stage after stage, reading where the arm has got to.
    for (int stage = 0; stage < 6 && !IsWon(); ++stage) {
        const Seen forearm = CurrentForearm();
        if (!forearm)
            break;
        const Seen arm = forearm.Parent();
        const Vec2 elbow = forearm.Position();
        const float reach = Distance(elbow, forearm["Hand"].Centre());
        float fingerLean = Lean(forearm);
        co_await finger.Press(Around(elbow, reach, fingerLean));
        for (int stroke = 0; stroke < 60 && !IsWon() && CurrentForearm() == forearm; ++stroke) {
            const float target = stroke % 2 ? -27.f : 27.f;
            const float turn = target - Lean(forearm);
            const int steps = 8;
            for (int step = 1; step <= steps; ++step)
                co_await finger.MoveTo(Around(elbow, reach, fingerLean + turn * step / steps), 0.025f);
            fingerLean += turn;
        }
        co_await finger.Release();
        co_await Seconds(0.4f);
        Expect(!arm.IsShown() || IsWon(), "a worked arm gives way to the next");
    }
}
