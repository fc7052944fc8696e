#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Slashes across a slime, this way and that, until its health bar is empty.
Routine SlashUntilEmpty(Seen slime)
{
    for (int slash = 0; slash < 30 && slime.IsShown() && slime["Slider/Fill Area/Fill"].FillAmount() > 0; ++slash) {
        const Rect box = slime.Bounds();
        const float side = slash % 2 == 0 ? 1 : -1;
        const Vec2 from{side < 0 ? box.max.x + 60 : box.min.x - 60, box.min.y + box.Size().y * 0.3f};
        co_await finger.Swipe(from, Vec2(side * (box.Size().x + 120), box.Size().y * 0.25f), 0.2f);
        co_await Seconds(0.25f);
    }
}

} // namespace

PLAYTHROUGH(UISlimePage)
{
    // A little stroke that stays inside the slime does not hurt it: seen on a slime that is still whole and unhurt.
    const Seen big = page["slime_big"];
    if (big.IsShown() && big["Slider/Fill Area/Fill"].FillAmount() == 1) {
        const Vec2 middle = big.Centre();
        co_await finger.Drag(middle - Vec2(80, 0), middle + Vec2(80, 0), 0.3f);
        co_await Seconds(0.8f);
        ExpectNotWon();
        Expect(big["Slider/Fill Area/Fill"].FillAmount() == 1, "a short stroke costs no health");
    }
    co_await SlashUntilEmpty(big);
    // It splits into four, which show their bars once they have landed.
    for (int wait = 0; wait < 40 && !page.Find("slime_small4/Slider").IsShown(); ++wait)
        co_await Seconds(0.1f);
    for (const char* name : {"slime_small3", "slime_small1", "slime_small4", "slime_small2"})
        co_await SlashUntilEmpty(page[name]);
}
