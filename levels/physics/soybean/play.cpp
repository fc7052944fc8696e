#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UISoybeanPage)
{
    const Seen hand = page["hand"];
    // Let the beans settle, then drag beside the hand: nothing moves.
    co_await Seconds(2);
    const Vec2 start = hand.Position();
    co_await finger.Press(hand.Position() + Vec2(400, -300));
    co_await finger.MoveBy({-400, -400}, 0.6f);
    co_await finger.Release();
    co_await Seconds(0.3f);
    ExpectNotWon();
    // Then take the hand by its sleeve and push it down through the beans, a little at a time.
    for (int attempt = 0; attempt < 6 && !IsWon(); ++attempt) {
        co_await finger.Press(page["hand"].Position() + Vec2(0, 150));
        for (int step = 0; step < 40 && !IsWon(); ++step)
            co_await finger.MoveBy({0, -60}, 0.06f);
        co_await finger.Release();
    }
    (void)start;
}
