#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(MilkCowPage)
{
    const Seen fill = page["Bottle/Fill"];
    const Seen stiff = page["Pivot1/Teat1"];
    const Seen left = page["Pivot2/Teat2"];
    const Seen right = page["Pivot3/Teat3"];
    // After random play a squirt may still be running out; the mistake must add nothing to what is in the bottle.
    co_await Seconds(IsUntouched() ? 0.5f : 1.f);
    const float before = fill.FillAmount();
    // A short outer teat gives a little and no milk, and a small tug on a long one is not enough to squirt.
    co_await finger.Press(stiff);
    co_await finger.MoveBy(Vec2(0, -260), 0.3f);
    co_await Seconds(0.5f);
    co_await finger.Release();
    co_await finger.Press(left);
    co_await finger.MoveBy(Vec2(0, -50), 0.2f);
    co_await Seconds(0.5f);
    co_await finger.Release();
    co_await Seconds(1);
    ExpectNotWon();
    Expect(fill.FillAmount() == before, "no milk from a stiff teat or a small tug");

    // Then full pulls on the two long teats by turns, each held until its squirt is spent.
    for (int pull = 0; pull < 150 && !IsWon(); ++pull) {
        const Seen teat = pull % 2 ? right : left;
        co_await finger.Press(teat);
        co_await finger.MoveBy(Vec2(0, -220), 0.25f);
        co_await Seconds(0.6f);
        co_await finger.Release();
        co_await Seconds(0.15f);
    }
}
