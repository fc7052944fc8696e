#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The photo turns this many degrees a second while a finger moves sideways on it.
constexpr float photoSpeed = 25;
/// How fast the finger goes sideways.
constexpr float pixelsPerSecond = 500;

/// How far the photo hangs from level, counter-clockwise.
float Askew(const Seen& photo)
{
    return DeltaAngle(0, photo.Angle());
}

/// Drags sideways on the photo for as long as it takes to turn it by so many degrees: to the right turns it
/// counter-clockwise. A turn too small to make out goes there and back.
Routine TipBy(const Seen& photo, float degrees)
{
    const std::optional<Vec2> grip = photo.Grip();
    if (!grip)
        co_return;
    const float way = std::copysign(std::abs(degrees) / photoSpeed * pixelsPerSecond, degrees);
    std::vector<Vec2> points{*grip, *grip + Vec2(way, 0)};
    if (std::abs(way) < 40)
        points = {*grip, *grip + Vec2(120, 0), *grip};
    co_await finger.Trace(points, pixelsPerSecond);
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(UIPhotoPage)
{
    const Seen photo = page["photo"];
    // Brought just past level, so that it hangs a touch low on the left: that is not straight, and it stays.
    if (Askew(photo) > 0) {
        co_await TipBy(photo, -3 - Askew(photo));
        ExpectNotWon();
    }

    for (int go = 0; go < 6 && !IsWon(); ++go)
        co_await TipBy(photo, 2 - Askew(photo));
}
