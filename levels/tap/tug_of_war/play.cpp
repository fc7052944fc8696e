#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Tapping.h"

using namespace playtest;

PLAYTHROUGH(TugOfWarPage)
{
    const Seen rope = page["Line"];
    // A tap anywhere pulls; this spot is on the sand, clear of the corner where the hint card docks.
    const Vec2 sand = Screen::size * Vec2(0.3f, 0.4f);
    co_await Seconds(0.3f);

    // Pulled at an easy pace, the rope slides back between the tugs and the bow never nears the line.
    const float before = rope.Position().y;
    co_await TapQuickly(finger, sand, 3, 2.5f);
    co_await Seconds(1);
    ExpectNotWon();
    Expect(rope.Position().y > before - 60, "the rope to slide back after slow pulls");

    // Pulled fast, it comes over.
    co_await TapQuickly(finger, sand, 9, 30);
}
