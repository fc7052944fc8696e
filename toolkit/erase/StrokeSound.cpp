#include "toolkit/erase/StrokeSound.h"

#include <cmath>

#include "engine/input/Input.h"

namespace game {
namespace {

/// Degrees that the stroke's direction must swing, and pixels that the pointer must move, in one frame.
constexpr float turnDegrees = 100;
constexpr float leastStep = 6;

} // namespace

float AngleFromUp(Vec2 direction)
{
    if (direction == Vec2(0))
        return 0;
    return Degrees(std::atan2(-direction.x, direction.y));
}

Routine StrokeSound(bool& brushed)
{
    Vec2 lastPos = Input::Position();
    float lastAngle = 0;
    while (true) {
        const Vec2 position = Input::Position();
        if (brushed) {
            const Vec2 step = lastPos - position;
            const float angle = AngleFromUp(step == Vec2(0) ? step : Normalized(step));
            if (std::abs(lastAngle - angle) >= turnDegrees && Length(step) > leastStep)
                IController::Audio().CheckEff("tu");
            lastAngle = angle;
        }
        lastPos = position;
        brushed = false;
        co_await NextFrame();
    }
}

} // namespace game
