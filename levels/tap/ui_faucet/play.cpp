#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(UIFaucetPage)
{
    const Seen grip = page["spine_hand"];
    const Seen stream = page["streamWindow/shuizhu"];
    if (grip.IsShown()) {
        // Turned the wrong way, the wheel does not budge and the water runs on.
        const float before = stream.Scale().x;
        const Vec2 wheel = grip.Bounds().Centre();
        co_await finger.Press(wheel);
        co_await finger.MoveBy(Vec2(-300, 0), 0.5f);
        co_await finger.Release();
        Expect(stream.Scale().x == before, "turning to the left not to close the tap");
        ExpectNotWon();
        // Stroke after stroke to the right, the stream thins until the tap is shut.
        while (grip.IsShown()) {
            const Vec2 from = grip.Bounds().Centre() - Vec2(grip.Bounds().Size().x * 0.3f, 0);
            co_await finger.Press(from);
            co_await finger.MoveBy(Vec2(grip.Bounds().Size().x * 0.6f, 0), 0.4f);
            co_await finger.Release();
        }
    }
    co_await Seconds(1.5f);
}
