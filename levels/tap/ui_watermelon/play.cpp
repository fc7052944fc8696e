#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Less than the pull at which a seed comes loose, and well beyond it.
constexpr float nudge = 20;
constexpr float pull = 260;

} // namespace

PLAYTHROUGH(UIWatermelonPage)
{
    co_await Seconds(0.5f);
    // Wiggle a seed without pulling it far enough: it only tilts, and stays in the slice.
    for (const Seen& seed : page["parnet"].Children("Seed")) {
        const std::optional<Vec2> grip = seed.Grip();
        if (!grip)
            continue;
        const Vec2 rest = seed.Position();
        co_await finger.Press(*grip);
        co_await finger.MoveBy({nudge, -nudge / 2}, 0.2f);
        co_await finger.MoveBy({-nudge, 0}, 0.2f);
        co_await finger.Release();
        co_await Seconds(0.7f);
        ExpectNotWon();
        Expect(seed.IsShown() && Distance(seed.Position(), rest) < 2, "a seed let go before it came loose stays put");
        break;
    }
    // Then pull every seed out, each well clear of the slice, and let it drop.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& seed : page["parnet"].Children("Seed")) {
            const std::optional<Vec2> grip = seed.Grip();
            if (!grip)
                continue;
            co_await finger.Press(*grip);
            co_await finger.MoveBy({0, -pull}, 0.3f);
            co_await finger.Release();
            co_await Seconds(0.1f);
        }
}
