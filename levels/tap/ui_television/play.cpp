#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A point that far from the hub, in the direction the antenna points at that angle.
Vec2 Towards(Vec2 hub, float degrees, float reach = 700)
{
    const float radians = degrees * 3.14159265f / 180;
    return hub + reach * Vec2(-std::sin(radians), std::cos(radians));
}

} // namespace

PLAYTHROUGH(UITelevisionPage)
{
    const Seen antenna = page["television/line"];
    const Seen snow = page["television/mask/spine_tv"];
    const Vec2 hub = antenna.Position();
    if (snow.IsShown()) {
        // Swung to the wrong side and let go, the set stays snowy.
        co_await finger.Press(Towards(hub, 10, 500));
        co_await finger.MoveTo(Towards(hub, -25), 0.6f);
        co_await Seconds(0.2f);
        co_await finger.Release();
        co_await Seconds(0.5f);
        Expect(snow.IsShown() && snow.Tint().a > 0.9f, "the snow to stay at the wrong angle");
        ExpectNotWon();
        // Swung past the limit, the antenna stops at it; brought back to the right angle, the picture clears.
        co_await finger.Press(Towards(hub, -10, 500));
        co_await finger.MoveTo(Towards(hub, 50), 0.8f);
        co_await finger.MoveTo(Towards(hub, 30), 0.5f);
        co_await Seconds(0.3f);
        Expect(snow.Tint().a < 0.1f, "the picture to come through at the right angle");
        co_await finger.Release();
    }
    co_await Seconds(2.5f);
}
