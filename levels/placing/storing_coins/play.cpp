/*
 * Plays the wallet level through: it first tries a card in a note pocket, then carries coins to
 * the purse and notes and cards to free pockets. What is stored is read from the pockets' names,
 * and for coins from their position.
 */
#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

std::string KindOf(Seen thing)
{
    const std::string name = thing.Name();
    return name.substr(0, name.find('_'));
}

/// The pocket that holds it, named after it.
bool IsStored(Seen thing)
{
    for (Seen pocket : page.Children(KindOf(thing) + "Wallet"))
        if (pocket.Name().ends_with("_" + thing.Name()))
            return true;
    return false;
}

// Gives an empty Seen when all pockets of that kind are taken, which callers test for.
Seen FreePocket(const std::string& kind)
{
    for (Seen pocket : page.Children(kind + "Wallet"))
        if (pocket.Name().find('_') == std::string::npos)
            return pocket;
    return {};
}

bool IsInPurse(Seen coin)
{
    // Goes by position alone, so a coin merely lying over the purse would count too.
    return page["CoinWallet"].Bounds().Contains(coin.Position());
}

} // namespace

PLAYTHROUGH(StoringCoinsPage)
{
    // A card pushed into the pocket for notes: the pocket does not take it.
    const Seen card = page["Card_1"];
    // Left out when no note pocket is free, or the card is already stored or cannot be gripped.
    if (const Seen notePocket = FreePocket("Money"); notePocket && !IsStored(card) && card.Grip()) {
        co_await finger.Carry(card, notePocket);
        co_await Seconds(0.5f);
        Expect(!IsStored(card) && notePocket.Name().find('_') == std::string::npos, "a note pocket to refuse a card");
        ExpectNotWon();
    }

    // Things under others wait for a later round.
    for (int round = 0; round < 5 && !IsWon(); ++round) {
        for (Seen coin : page.Children("coin"))
            if (!IsWon() && !IsInPurse(coin) && coin.Grip()) {
                co_await finger.Carry(coin, page["CoinWallet"]);
                co_await Seconds(0.6f);
            }
        // The underscore added to the kind keeps the "MoneyWallet" and "CardWallet" nodes out of
        // the list.
        for (const std::string kind : {"Money", "Card"})
            for (Seen thing : page.Children(kind + "_"))
                if (!IsWon() && !IsStored(thing) && thing.Grip())
                    if (const Seen pocket = FreePocket(kind)) {
                        co_await finger.Carry(thing, pocket);
                        co_await Seconds(0.6f);
                    }
    }
}
