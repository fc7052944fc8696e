#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const std::string denominations[] = {"Coin1", "Coin5", "Coin10", "Coin100"};

std::vector<Seen> CoinsOf(const std::string& name)
{
    std::vector<Seen> found;
    for (Seen coin : page.Children(name))
        if (coin.Name() == name)
            found.push_back(coin);
    return found;
}

/// Brings the coin over the slot from above and pushes it down into the pig, or, when the pig does not want it, down
/// in front of the pig.
Routine Feed(Seen coin)
{
    const std::optional<Vec2> grip = coin.Grip();
    if (!grip)
        co_return;
    const Vec2 hold = *grip - coin.Position();
    const float height = coin.Bounds().Size().y;
    const Vec2 slot = page["Pig/Enter"].Position();
    const Vec2 mask = page["Pig/Mask"].Position();
    co_await finger.Press(*grip);
    // Lifted first, over the stop at a shelf's end, then across and down between the shelves.
    co_await finger.MoveBy(Vec2(0, 1.2f * height), 0.2f);
    co_await finger.MoveTo(Vec2(slot.x + hold.x, finger.Position().y), 0.4f);
    co_await finger.MoveTo(Vec2(slot.x, slot.y + 2.5f * height) + hold, 0.4f);
    co_await finger.MoveTo(Vec2(slot.x, slot.y + 0.35f * height) + hold, 0.3f);
    co_await Seconds(0.1f);
    co_await finger.MoveTo(Vec2(slot.x, mask.y - height) + hold, 0.3f);
    co_await finger.Release();
    co_await Seconds(0.5f);
}

} // namespace

PLAYTHROUGH(PigMoneyJarPage)
{
    // A coin of 5 before the pig has had its coins of 1: it stays out, in front of the pig.
    const std::vector<Seen> fives = CoinsOf("Coin5");
    if (page["Pig"].Scale().x < 0.45f && !fives.empty() && fives.front().Grip()) {
        const Seen five = fives.front();
        co_await Feed(five);
        co_await Seconds(0.5f);
        Expect(static_cast<bool>(five), "the pig to refuse a coin of 5 first");
        ExpectNotWon();
    }

    // The smallest coins left are always those that the pig wants; coins buried under others wait a round.
    for (int round = 0; round < 40 && !IsWon(); ++round)
        for (const std::string& name : denominations) {
            const std::vector<Seen> coins = CoinsOf(name);
            if (coins.empty())
                continue;
            for (Seen coin : coins)
                if (!IsWon() && coin && coin.Grip())
                    co_await Feed(coin);
            break;
        }
}
