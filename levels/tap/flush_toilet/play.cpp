#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Where the plunger's pivot stands when it is latched on a drain.
Vec2 LatchPoint(Seen hole)
{
    return hole.Position() + Vec2(0, 388);
}

/// Pumps the latched plunger until it pops off the drain.
Routine Pump(Seen plunger, Vec2 latch)
{
    co_await finger.Press(plunger);
    const Vec2 start = finger.Position();
    while (Distance(plunger.Position(), latch) < 100) {
        co_await finger.MoveTo(start + Vec2(0, -320));
        co_await finger.MoveTo(start + Vec2(0, 60));
    }
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(FlushToiletPage)
{
    const Seen plunger = page["Plunger"];
    // A plunger that was left latched on a drain is pumped till it pops off.
    for (const char* name : {"Hole1", "Hole2", "Hole3"})
        if (const Seen hole = page.Find(name); hole && Distance(plunger.Position(), LatchPoint(hole)) < 60) {
            co_await Pump(plunger, LatchPoint(hole));
            co_await Seconds(0.8f);
        }
    // Set down beside a drain, the plunger does not take hold.
    co_await finger.Carry(plunger, LatchPoint(page["Hole1"]) + Vec2(220, 60));
    co_await Seconds(0.5f);
    ExpectNotWon();

    for (const char* name : {"Hole1", "Hole2", "Hole3"}) {
        const Seen hole = page[name];
        while (hole) {
            const Vec2 latch = LatchPoint(hole);
            // A drain that is still spitting out junk takes no plunger yet: it is tried again in a moment.
            for (int attempt = 0; attempt < 4 && Distance(plunger.Position(), latch) >= 5; ++attempt) {
                // One that will not be carried still holds on somewhere, and is pumped off first.
                const Vec2 was = plunger.Position();
                co_await finger.Carry(plunger, latch);
                if (Distance(plunger.Position(), was) < 5 && Distance(was, latch) >= 5)
                    co_await Pump(plunger, was);
                co_await Seconds(0.2f);
                if (Distance(plunger.Position(), latch) >= 5)
                    co_await Seconds(0.5f);
            }
            Expect(Distance(plunger.Position(), latch) < 5, "the plunger to latch on the drain");
            co_await Pump(plunger, latch);
            // The drain plunges, spits out its junk and settles.
            co_await Seconds(0.8f);
        }
    }
}
