#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(WineStopperPage)
{
    co_await Seconds(0.5f);
    const Seen knob = page["stopper/bone_1/bone_2/bone_3"];
    // Screen pixels to a unit of the drawing: the plug sits 150 units below the knob at rest.
    const float unit = Distance(knob.Position(), page["stopper/bone_1"].Position()) / 150;
    // A pull that stops short of the pop lets the stopper spring back into the neck.
    co_await finger.Press(knob.Position());
    co_await finger.MoveBy({40 * unit, 450 * unit}, 0.6f);
    co_await Seconds(0.3f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Pulled well up, the stem gives.
    co_await finger.Press(knob.Position());
    co_await finger.MoveBy({-30 * unit, 950 * unit}, 0.8f);
    co_await Seconds(0.2f);
    co_await finger.Release();
    co_await Seconds(2);
}
