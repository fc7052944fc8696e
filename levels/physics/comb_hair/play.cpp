#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(CombHairPage)
{
    const Seen comb = page["Comb"];
    // A short tug only strains the first hair, while it is still caught in the comb.
    if (const Seen first = page.Find("hair1")) {
        const Seen end = first[first.Children().back().Name()]["grip"];
        co_await finger.Drag(end, end.Position() + Vec2(40, -250));
        co_await Seconds(0.5f);
        ExpectNotWon();
    }
    for (const Seen& hair : page.Children("hair")) {
        const Seen tip = hair[hair.Children().back().Name()]["grip"];
        co_await finger.Press(tip);
        // Far enough down and to the side to pull it loose, then on below the comb.
        co_await finger.MoveBy({-260, -700});
        co_await Seconds(0.6f);
        co_await finger.Release();
        co_await Seconds(0.3f);
    }
    (void)comb;
}
