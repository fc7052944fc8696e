/*
 * Plays the tyre level through: it checks that the pump does nothing while the hose is loose,
 * clips the nozzle on, then strokes the handle until the level is won.
 */
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsPlugged()
{
    // A valve that cannot be found counts as not plugged.
    const Seen valve = page["tire/spine_tire/triggerArea"];
    return valve && Distance(page["tire/inflator/pipe"].Position(), valve.Position()) < 8;
}

/// Up out of the barrel and back down again.
Routine Stroke(Seen handle)
{
    const Vec2 rest = handle.Position();
    co_await finger.Press(rest);
    co_await finger.MoveTo(rest + Vec2(0, 300), 0.1f);
    // Aims 40 below rest so that the handle surely comes all the way down, which is what the page
    // counts as a stroke.
    co_await finger.MoveTo(rest + Vec2(0, -40), 0.1f);
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(UITyrePage)
{
    const Seen handle = page["tire/inflator/handle"];
    const Seen pipe = page["tire/inflator/pipe"];
    if (!IsPlugged()) {
        // Pumping with the hose lying loose moves nothing: the handle stays down.
        const Vec2 rest = handle.Position();
        co_await finger.Drag(rest, rest + Vec2(0, 300), 0.3f);
        co_await Seconds(0.2f);
        Expect(Distance(handle.Position(), rest) < 4, "the handle to stay put while the hose is loose");
        ExpectNotWon();
        co_await WaitForGrip(pipe);
        co_await finger.Carry(pipe, page["tire/spine_tire/triggerArea"].Position());
        // Leaves time for the nozzle's 0.2 s slide onto the valve.
        co_await Seconds(0.4f);
        Expect(IsPlugged(), "the nozzle to clip onto the valve");
    }
    for (int stroke = 0; stroke < 60 && !IsWon(); ++stroke)
        co_await Stroke(handle);
    // The win comes only after the ride-off animation, so it can follow the last stroke by a
    // while.
    while (!IsWon())
        co_await NextFrame();
}
