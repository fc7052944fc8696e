#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The coin in play once it lies on the tray where a finger can take it.
Seen RestingCoin()
{
    const std::vector<Seen> coins = page.Children("Coin(Clone)");
    return coins.empty() ? Seen() : coins.front();
}

Routine WaitForCoin()
{
    for (float waited = 0; waited < 6 && !IsWon(); waited += 0.25f) {
        const Seen coin = RestingCoin();
        if (coin && coin.Grip()) {
            co_await WaitUntilStill(coin);
            co_return;
        }
        co_await Seconds(0.25f);
    }
}

} // namespace

PLAYTHROUGH(CoinPage2)
{
    const Vec2 slot = page["Hole"].Position();
    const float high = slot.y + 900;
    // Slid along the tray and let go over the slot, a coin lying flat stays on the tray.
    co_await WaitForCoin();
    if (const Seen coin = RestingCoin()) {
        co_await finger.Press(coin);
        co_await finger.MoveTo(Vec2(slot.x, finger.Position().y), 0.8f);
        co_await Seconds(0.3f);
        co_await finger.Release();
        co_await Seconds(1);
        ExpectNotWon();
    }
    // Lifted high it turns edge-on; brought down over the slot so, and let go, it drops in.
    for (int turn = 0; turn < 12 && !IsWon(); ++turn) {
        co_await WaitForCoin();
        const Seen coin = RestingCoin();
        if (!coin)
            continue;
        co_await finger.Press(coin);
        co_await finger.MoveTo(Vec2(finger.Position().x, high), 0.5f);
        co_await finger.MoveTo(Vec2(slot.x, high), 0.5f);
        co_await Seconds(0.4f);
        co_await finger.MoveTo(Vec2(slot.x, slot.y), 0.6f);
        co_await Seconds(0.2f);
        co_await finger.Release();
        co_await Seconds(1.2f);
    }
}
