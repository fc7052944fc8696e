#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

constexpr float nearEnough = 12;
constexpr float stickPush = 160;

/// Holds the stick to one side until the claw's arm is over the point, and lets it spring back.
Routine SteerTo(float x)
{
    const Seen stick = page["JoyStick"];
    const Seen arm = page["Claw/Main"];
    const float way = x - arm.Position().x;
    if (std::abs(way) < nearEnough)
        co_return;
    co_await finger.Press(stick);
    co_await finger.MoveBy({way < 0 ? -stickPush : stickPush, 0}, 0.15f);
    for (int frame = 0; frame < 600; ++frame) {
        const float left = x - arm.Position().x;
        if (std::abs(left) < nearEnough || (left < 0) != (way < 0))
            break;
        co_await NextFrame();
    }
    co_await finger.MoveBy({way < 0 ? stickPush : -stickPush, 0}, 0.05f);
    co_await finger.Release();
}

/// The chick on top of the pile that the claw can reach.
Seen HighestChick()
{
    Seen best;
    for (const Seen& chick : page.Children("TargetItem"))
        if (chick.Position().x > 220 && chick.Position().x < 1220 && (!best || chick.Position().y > best.Position().y))
            best = chick;
    return best;
}

} // namespace

PLAYTHROUGH(PrizeClawPage)
{
    const Seen arm = page["Claw/Main"];
    // A claw that random play sent down is let come back up and rest first.
    for (int look = 0; look < 40; ++look) {
        const float was = arm.Position().y;
        co_await Seconds(0.3f);
        if (std::abs(arm.Position().y - was) < 1)
            break;
    }
    const float restHeight = arm.Position().y;
    // Pressing the button while the stick is held does not drop the claw.
    // The stick is held towards the middle, where the claw is free to move.
    const float push = arm.Position().x > 720 ? -stickPush : stickPush;
    co_await finger.Press(page["JoyStick"]);
    co_await finger.MoveBy({push, 0}, 0.15f);
    co_await secondFinger.Tap(page["Pick"]);
    co_await finger.MoveBy({-push, 0}, 0.05f);
    co_await finger.Release();
    co_await Seconds(1);
    Expect(arm.Position().y > restHeight - 5, "the claw stays up");
    ExpectNotWon();
    for (int drop = 0; drop < 40; ++drop) {
        const Seen chick = HighestChick();
        if (!chick)
            break;
        co_await SteerTo(chick.Position().x);
        co_await Seconds(0.3f);
        co_await finger.Tap(page["Pick"]);
        co_await Seconds(1);
        while (arm.Position().y < restHeight - 5)
            co_await Seconds(0.2f);
        co_await Seconds(0.5f);
    }
}
