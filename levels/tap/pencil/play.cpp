#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPencilPage)
{
    const Seen lead = page["pencil/refill"];
    const Seen button = page["pencil/btn"];
    const Seen tip = page["pencil/tip"];

    // Holding the button down pushes the lead out by one click only: seen while the lead reaches up into the tip by
    // more than a click, as it does at first, or the click would let it drop.
    constexpr float click = 10;
    if (lead.Bounds().max.y - tip.Bounds().min.y > 1.5f * click) {
        const float before = lead.Position().y;
        co_await finger.Hold(button, 1.2f);
        co_await Seconds(0.3f);
        ExpectNotWon();
        Expect(before - lead.Position().y < 1.5f * click, "a held button to push the lead once");
    }

    // Click after click, until the lead slips out of the tip and drops.
    bool falls = false;
    for (int clicks = 0; clicks < 80 && !falls; ++clicks) {
        const float at = lead.Position().y;
        co_await finger.Tap(button);
        co_await Seconds(0.25f);
        falls = at - lead.Position().y > 3 * click;
    }
    Expect(falls, "the lead to drop out of the pencil");
    co_await Seconds(2);
}
