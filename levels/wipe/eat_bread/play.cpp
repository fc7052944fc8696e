#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A point of the slice that is still there, searched for row by row from the top.
std::optional<Vec2> Uneaten(const Seen& bread)
{
    constexpr float step = 50;
    const Rect box = bread.Bounds();
    for (float y = box.max.y - 30; y > box.min.y; y -= step)
        for (float x = box.min.x + 30; x < box.max.x; x += step)
            if (bread.OpacityAt({x, y}) > 0.5f)
                return Vec2(x, y);
    return std::nullopt;
}

} // namespace

PLAYTHROUGH(EatBreadPage)
{
    const Seen bread = page["bread"];
    // A tap on the board beside the slice bites nothing.
    const Rect box = bread.Bounds();
    co_await finger.Tap({box.min.x - 10, box.Centre().y});
    co_await Seconds(0.3f);
    ExpectNotWon();

    for (int bite = 0; bite < 120 && !IsWon(); ++bite) {
        const std::optional<Vec2> spot = Uneaten(bread);
        Expect(spot.has_value(), "some of the slice is left while the level is not won");
        if (!spot)
            break;
        co_await finger.Tap(*spot);
        co_await Seconds(0.1f);
    }
}
