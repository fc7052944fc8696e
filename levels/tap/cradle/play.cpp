#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// One swing of the hand, far enough to carry the cradle from one end of its swing to the other.
constexpr float swing = 220;
constexpr float swingSeconds = 0.3f;

} // namespace

PLAYTHROUGH(UICradlePage)
{
    const Seen cradle = page["cradle"];
    const Vec2 middle = cradle.Position() + Vec2(0, -300);
    if (IsUntouched()) {
        // Pushing one way only: the cradle tips to its stop and stays, which is no rocking at all.
        co_await finger.Press(middle);
        co_await finger.MoveBy({500, 0}, 1.5f);
        co_await Seconds(1);
        co_await finger.Release();
        co_await Seconds(0.5f);
        ExpectNotWon();
    }
    co_await finger.Press(middle);
    for (int go = 0; go < 60 && !IsWon(); ++go)
        co_await finger.MoveBy({go % 2 == 0 ? -swing : swing, 0}, swingSeconds);
    if (!IsWon())
        co_await finger.Release();
}
