#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsSeated(const Seen& battery)
{
    return Distance(battery.Position(), page["batteryNode"].Position()) < 12;
}

bool IsShut(const Seen& lever)
{
    const float angle = lever.Angle() > 180 ? lever.Angle() - 360 : lever.Angle();
    return std::abs(angle) < 2;
}

/// A finger on each pad, for a moment.
Routine TouchBothPads(float seconds)
{
    co_await finger.Press(page["down/left"]);
    co_await secondFinger.Press(page["down/right"]);
    co_await Seconds(seconds);
}

Routine LiftBoth()
{
    co_await secondFinger.Release();
    co_await finger.Release();
}

} // namespace

PLAYTHROUGH(UICircuitPage)
{
    const Seen battery = page["battery"];
    const Seen lever = page["up/switch"];

    // Both pads held with the battery still out, or the switch open, light nothing.
    if (!IsSeated(battery) || !IsShut(lever)) {
        co_await TouchBothPads(0.6f);
        co_await LiftBoth();
        ExpectNotWon();
    }

    if (!IsSeated(battery)) {
        co_await finger.Carry(battery, page["batteryNode"]);
        co_await Seconds(0.4f);
        Expect(IsSeated(battery), "the battery to go home in its holder");
    }
    // Once home it cannot be pulled out again.
    co_await finger.Drag(battery, battery.Position() + Vec2(0, -500));
    co_await Seconds(0.3f);
    Expect(IsSeated(battery), "the seated battery to stay in its holder");

    // The blade, taken by its knob, is swung down into its clip.
    if (!IsShut(lever)) {
        const Vec2 hinge = lever.Position();
        co_await finger.Press(page["up/switch/dragArea"]);
        co_await finger.MoveTo(hinge + Vec2(-150, -330), 0.3f);
        co_await finger.MoveTo(hinge + Vec2(-40, -370), 0.3f);
        co_await finger.MoveTo(hinge + Vec2(0, -370), 0.2f);
        co_await finger.Release();
        co_await Seconds(0.4f);
        Expect(IsShut(lever), "the switch to close");
    }

    co_await TouchBothPads(0.5f);
    Expect(IsWon(), "the lamp to light with a finger on each pad");
    co_await LiftBoth();
}
