#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(FirstSwitchPage)
{
    // In the dark, a tap on the sleeping cat does nothing.
    co_await finger.Tap(page["cat"].Centre());
    co_await Seconds(0.5f);
    ExpectNotWon();

    co_await finger.Tap(page["off"]);
}
