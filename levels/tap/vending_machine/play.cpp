#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

bool IsStuck()
{
    return page["VendingMachine/Item01"].Angle() >= 19.5f;
}

/// On the machine's front, below the drink, where no coin lies.
Vec2 MachineFront()
{
    return page["VendingMachine/Item01"].Position() + Vec2(0, -150);
}

/// Into the slot's mouth from above, then pushed down through the slit.
Routine Insert(Seen coin)
{
    co_await WaitForGrip(coin);
    const std::optional<Vec2> grip = coin.Grip();
    if (!grip)
        co_return;
    const Vec2 slot = page["CoinIn"].Position();
    co_await finger.Press(*grip);
    co_await finger.MoveTo(slot + Vec2(0, 260), 0.5f);
    co_await finger.MoveTo(slot + Vec2(0, 50), 0.25f);
    co_await finger.MoveTo(slot + Vec2(0, -70), 0.2f);
    co_await finger.Release();
    co_await Seconds(0.3f);
}

} // namespace

PLAYTHROUGH(VendingMachinePage)
{
    // The machine counts five coins, one lamp each, and the street offers no more than that.
    if (IsUntouched())
        Expect(page.Children("coin").size() == 5, "exactly five coins on the pavement");
    co_await Seconds(0.3f);
    // Thumping the machine before it has been paid does nothing.
    if (!IsStuck()) {
        co_await finger.Tap(MachineFront());
        co_await finger.Tap(MachineFront());
        co_await Seconds(0.3f);
        ExpectNotWon();
    }
    for (const Seen& coin : page.Children("coin"))
        if (coin.IsShown())
            co_await Insert(coin);
    for (float waited = 0; !IsStuck() && waited < 12; waited += 0.2f)
        co_await Seconds(0.2f);
    Expect(IsStuck(), "the drink to jam after the fifth coin");
    for (const Seen& lamp : page["VendingMachine/CountBar"].Children("Light"))
        Expect(lamp.Tint().r > 0.85f && lamp.Tint().b < 0.45f, "every lamp of the count to be lit");
    co_await Seconds(0.2f);
    for (int blow = 0; blow < 12 && !IsWon(); ++blow) {
        co_await finger.Tap(MachineFront());
        co_await Seconds(0.15f);
    }
}
