#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Seen CoinInPlay()
{
    const std::vector<Seen> coins = page.Children("Coin(Clone)");
    return coins.empty() ? Seen() : coins.back();
}

/// Waits until the coin in play lies still on the lid, where a finger can take it.
Routine WaitForCoin()
{
    for (float waited = 0; waited < 8 && !IsWon(); waited += 0.25f) {
        const Seen coin = CoinInPlay();
        if (coin && coin.Grip() && coin.Position().y < page["Under"].Position().y + 200) {
            co_await WaitUntilStill(coin);
            co_return;
        }
        co_await Seconds(0.25f);
    }
}

} // namespace

PLAYTHROUGH(CoinPage)
{
    const Vec2 slot = page["Under"].Position();
    // Carried over the slot low, the coin is still lying flat: let go, it drops back onto the lid.
    co_await WaitForCoin();
    if (const Seen coin = CoinInPlay()) {
        co_await finger.Press(coin);
        co_await finger.MoveTo(Vec2(slot.x, slot.y + 150), 0.8f);
        co_await finger.Release();
        co_await Seconds(1);
        ExpectNotWon();
    }
    // Lifted well above the lid it turns edge-on; brought straight down over the slot so, it slides in.
    for (int turn = 0; turn < 20 && !IsWon(); ++turn) {
        co_await WaitForCoin();
        const Seen coin = CoinInPlay();
        if (!coin)
            continue;
        co_await finger.Press(coin);
        co_await finger.MoveTo(Vec2(finger.Position().x, slot.y + 700), 0.4f);
        co_await finger.MoveTo(Vec2(slot.x, slot.y + 700), 0.4f);
        co_await Seconds(0.3f);
        co_await finger.MoveTo(Vec2(slot.x, slot.y + 100), 0.5f);
        co_await finger.Release();
        co_await Seconds(0.3f);
    }
}
