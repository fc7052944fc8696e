#include "tools/playtest/play/Play.h"
#include "tools/playtest/play/Tapping.h"

using namespace playtest;

PLAYTHROUGH(SwordInStonePage)
{
    // The middle of the glade, beside the stone and clear of the corner where the hint card docks.
    const Vec2 glade = Screen::size * Vec2(0.3f, 0.6f);
    co_await Seconds(0.3f);

    // Tapped at an easy pace, the sword sinks back between the jerks and never comes out.
    co_await TapQuickly(finger, glade, 3, 2.5f);
    co_await Seconds(0.6f);
    ExpectNotWon();

    // Drumming fast draws it out.
    co_await TapQuickly(finger, glade, 9, 30);
}
