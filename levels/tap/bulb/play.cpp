#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsSwitchedOn()
{
    return page["switchBox/btn_switch"].PictureName().ends_with("_on");
}

Routine FlipSwitch()
{
    co_await finger.Tap(page["switchBox/btn_switch"]);
    co_await Seconds(0.3f);
}

/// A few turns to the right, each a fresh grip on the glass.
Routine ScrewIn()
{
    const Seen bulb = page["spine_bulb"];
    for (int turn = 0; turn < 6; ++turn) {
        const Vec2 glass = bulb.PointAt(-150, -250);
        co_await finger.Press(glass);
        co_await finger.MoveTo(glass + Vec2(300, 0), 0.45f);
        co_await finger.Release();
        co_await Seconds(0.1f);
    }
}

} // namespace

PLAYTHROUGH(UIBulbPage)
{
    const Seen bulb = page["spine_bulb"];
    const bool isScrewedIn = bulb.Animation() == "an" || bulb.Animation() == "liang";

    if (!isScrewedIn && bulb.Animation() != "xuanzhuan") {
        // Switched on while it is loose, the bulb only flickers; and it will not turn while the power is on.
        if (!IsSwitchedOn())
            co_await FlipSwitch();
        Expect(bulb.Animation() == "shan", "a loose bulb to flicker");
        const Vec2 glass = bulb.PointAt(-150, -250);
        co_await finger.Drag(glass, glass + Vec2(300, 0), 0.4f);
        co_await Seconds(0.3f);
        Expect(bulb.Animation() == "shan", "the bulb to refuse to turn with the switch on");
        ExpectNotWon();
        co_await FlipSwitch();
    }
    if (!isScrewedIn)
        co_await ScrewIn();
    if (IsSwitchedOn())
        co_await FlipSwitch();
    co_await FlipSwitch();
    Expect(bulb.Animation() == "liang", "the bulb to light once it is in");
}
