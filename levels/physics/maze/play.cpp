#include <cmath>
#include <numbers>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Circles a finger round the middle of the tray, so many turns, clockwise or not, in one stroke.
Routine Circle(float turns, bool clockwise)
{
    const Seen tray = page["maze"];
    const Vec2 middle = tray.Position();
    const float radius = tray.Bounds().Size().x * 0.25f;
    std::vector<Vec2> points;
    const int count = static_cast<int>(std::abs(turns) * 36) + 1;
    for (int i = 0; i <= count; ++i) {
        const float angle = (clockwise ? -1.f : 1.f) * 2 * std::numbers::pi_v<float> * turns * i / count;
        points.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    // Slowly, so that the tray turns in many frames.
    co_await finger.Trace(points, 700);
}

} // namespace

PLAYTHROUGH(UIMazePage)
{
    co_await Seconds(1);
    // A quarter turn the wrong way: the beads roll into the corner under the middle wall.
    if (IsUntouched()) {
        co_await Circle(0.6f, false);
        co_await Seconds(1);
        ExpectNotWon();
    }
    // Round and round, now and then back a little: the beads pass the middle wall at its open end, run along the top
    // and drop out through the gap, which a bead on the far side of it reaches only when the tray turns back.
    for (int i = 0; i < 240 && !IsWon(); ++i) {
        const bool back = i % 3 == 2;
        co_await Circle(back ? 0.25f + 0.15f * (i / 3 % 4) : 1, !back);
        co_await Seconds(0.3f);
    }
    co_await Seconds(2);
}
