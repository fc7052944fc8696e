#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A skewer still in the heap: one taken out has been enlarged on its way off the screen.
bool IsLying(const Seen& skewer)
{
    return skewer.IsShown() && skewer.Scale().x < 1.05f;
}

} // namespace

PLAYTHROUGH(PickSkewerPage)
{
    co_await Seconds(0.5f);
    // Tap the skewer at the bottom of the heap while others still lie on it: the heap only wobbles.
    const std::vector<Seen> skewers = page.Children("Skewer");
    for (const Seen& skewer : skewers) {
        if (skewer == skewers.back() || !IsLying(skewer) || !IsLying(skewers.back()))
            continue;
        if (const std::optional<Vec2> grip = skewer.Grip()) {
            co_await finger.Tap(*grip);
            co_await Seconds(0.4f);
            ExpectNotWon();
            Expect(IsLying(skewer), "a skewer with another across it stays in the heap");
            break;
        }
    }
    // Then take them from the top of the heap down: nothing still lying is drawn over the topmost one.
    for (int tries = 0; tries < 20 && !IsWon(); ++tries) {
        const std::vector<Seen> now = page.Children("Skewer");
        const auto top = std::find_if(now.rbegin(), now.rend(), IsLying);
        if (top == now.rend())
            break;
        if (const std::optional<Vec2> grip = top->Grip())
            co_await finger.Tap(*grip);
        co_await Seconds(0.5f);
    }
}
