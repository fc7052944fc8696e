#include "tools/playtest/play/Flight.h"

using namespace playtest;

namespace {

/// Frames from a tap until the dart lands: the press reaches the stall in the next frame, and the dart flies for
/// 0.15 s.
constexpr float leadFrames = 0.15f * 120 + 2;
/// Where a dart may land: clear of the stall's posts.
constexpr float margin = 180;

} // namespace

PLAYTHROUGH(ShootBalloonPage)
{
    // The mistake: a dart thrown at the backboard above the top rope's balloons, where none flies.
    const Seen top = page["Progress"];
    const Vec2 gap{engine::Screen::width / 2, top.Bounds().min.y - 120};
    co_await finger.Tap(gap);
    co_await Seconds(0.4f);
    ExpectNotWon();

    // Then at the red balloons, one at a time, where each will be when the dart lands.
    FlightWatch watch;
    const auto still = [](const Seen&) { return Vec2(0); };
    const auto radius = [](const Seen&) { return 100.f; };
    while (!IsWon()) {
        const std::vector<Flier> reds = watch.Look(page.Children("Balloon(Clone)"), still, radius);
        std::optional<Vec2> aim;
        for (const Flier& red : reds) {
            if (glm::length(red.velocity) < 0.5f)
                continue;
            const Vec2 there = red.at + red.velocity * leadFrames;
            if (there.x < margin || there.x > engine::Screen::width - margin)
                continue;
            if (!aim || std::abs(there.x - engine::Screen::width / 2) < std::abs(aim->x - engine::Screen::width / 2))
                aim = there;
        }
        if (!aim) {
            co_await NextFrame();
            continue;
        }
        co_await finger.Tap(*aim);
        co_await Seconds(0.2f);
    }
}
