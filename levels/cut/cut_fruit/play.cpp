#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The outermost layer that is still there.
Seen Layer()
{
    for (const char* name : {"brown", "yellow", "white", "center"})
        if (const Seen layer = page.Find(name))
            return layer;
    return {};
}

} // namespace

PLAYTHROUGH(CutFruitPage)
{
    // A slow stroke across the husk does nothing.
    const Vec2 middle = page["brown"].Position();
    co_await finger.Drag(middle + Vec2(-700, 60), middle + Vec2(700, -60), 1.5f);
    co_await Seconds(0.5f);
    ExpectNotWon();
    Expect(static_cast<bool>(page.Find("brown")), "a slow stroke leaves the husk whole");
    // Quick slashes through the middle, this way and that, until the centre bursts.
    for (int slash = 0; slash < 400 && !IsWon(); ++slash) {
        const Seen layer = Layer();
        if (!layer) {
            co_await Seconds(0.5f);
            continue;
        }
        const Vec2 at = layer.Position();
        const float side = slash % 2 == 0 ? 1 : -1;
        const float tilt = static_cast<float>(slash % 5 - 2) * 60;
        co_await finger.Swipe(at + Vec2(-side * 690, -tilt), Vec2(side * 1380, 2 * tilt), 0.2f);
        co_await Seconds(0.12f);
    }
}
