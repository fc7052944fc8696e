#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIPiggybankPage)
{
    const Seen pig = page["pig"];
    co_await WaitUntilStill(pig);
    // Rocked gently from side to side, the bank only rattles: no coin gets out.
    co_await finger.Press(pig);
    for (int rock = 0; rock < 6; ++rock)
        co_await finger.MoveBy({rock % 2 == 0 ? 120.f : -120.f, 0}, 0.3f);
    co_await finger.Release();
    co_await Seconds(0.5f);
    ExpectNotWon();
    // Shaken hard, up and down and across, a coin flies out every half second.
    for (int round = 0; round < 12 && !IsWon(); ++round) {
        co_await WaitUntilStill(pig);
        co_await finger.Press(pig);
        const Vec2 start = finger.Position();
        for (int shake = 0; shake < 8 && !IsWon(); ++shake) {
            const Vec2 to = start + (shake % 2 == 0 ? Vec2(-260, 500) : Vec2(260, 120));
            co_await finger.MoveTo(to, 0.3f);
        }
        // Set down over the stool again, so that it lands on its feet.
        co_await finger.MoveTo(start + Vec2(0, 60), 0.4f);
        co_await Seconds(0.2f);
        co_await finger.Release();
    }
}
