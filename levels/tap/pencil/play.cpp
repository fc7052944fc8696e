#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPencilPage)
{
    const Seen lead = page["pencil/refill"];
    const Seen button = page["pencil/btn"];

    // Holding the button down pushes the lead out by one click only.
    const float before = lead.Position().y;
    co_await finger.Hold(button, 1.2f);
    co_await Seconds(0.3f);
    ExpectNotWon();
    Expect(before - lead.Position().y < 15, "a held button to push the lead once");

    // Click after click, until the lead slips out of the tip and drops.
    bool falls = false;
    for (int clicks = 0; clicks < 80 && !falls; ++clicks) {
        const float at = lead.Position().y;
        co_await finger.Tap(button);
        co_await Seconds(0.25f);
        falls = at - lead.Position().y > 30;
    }
    Expect(falls, "the lead to drop out of the pencil");
    co_await Seconds(2);
}
